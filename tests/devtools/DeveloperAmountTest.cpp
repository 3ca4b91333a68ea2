// What a developer may type as an amount of cash: only what the saved game can hold.
#include <gtest/gtest.h>

#include "devtools/DeveloperAmount.h"

namespace dv {
namespace {

TEST(DeveloperAmount, OnlyFiniteNonNegativeNumbersAreTaken) {
    struct Case {
        const char* text;
        std::optional<double> amount;
    };
    // 1e400 overflows a double and is refused, while 1e308 still fits below the largest, about
    // 1.8e308. A leading sign is refused even on -0 and +5. Blanks are dropped only at the ends,
    // so " 7 " gives 7 but "1 2" is refused.
    const Case cases[] = {
        {"", std::nullopt},          {"   ", std::nullopt},        {"abc", std::nullopt},
        {"12abc", std::nullopt},     {"1 2", std::nullopt},        {"1e400", std::nullopt},
        {"nan", std::nullopt},       {"NaN", std::nullopt},        {"inf", std::nullopt},
        {"infinity", std::nullopt},  {"-5", std::nullopt},         {"-0", std::nullopt},
        {"+5", std::nullopt},        {"0x10", std::nullopt},       {"12", 12.0},
        {"0", 0.0},                  {"1.5e6", 1.5e6},             {" 7 ", 7.0},
        {"\t3.25\n", 3.25},          {".5", 0.5},                  {"1e308", 1e308},
    };
    for (const Case& c : cases) {
        // The quotes keep the empty and blank rows visible in a failure.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ParseDeveloperAmount(c.text), c.amount);
    }
}

}  // namespace
}  // namespace dv
