/*
 * Checks the hex, price and bonus colour helpers, and the comparisons of a double with zero,
 * against fixed expected values.
 */
#include "data/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/MathUtils.h"

namespace dv {
namespace {

TEST(UtilsTest, HexColoursParseOrFallBackToWhite) {
    struct Case {
        const char* hex;
        Color color;
    };
    // A pair of digits becomes its value over 255, so A5 is 165 / 255, about 0.647. Six digits
    // leave alpha at 1, and lower case counts. White comes back for a lost '#', a non-hex digit,
    // or four or ten digits.
    const Case cases[] = {
        {"#A5A5A5E2", {0xA5 / 255.0f, 0xA5 / 255.0f, 0xA5 / 255.0f, 0xE2 / 255.0f}},
        {"#FF0000", {1, 0, 0, 1}},
        {"#21c8ff", {0x21 / 255.0f, 0xC8 / 255.0f, 1, 1}},
        {"#00000000", {0, 0, 0, 0}},
        {"", Utils::WHITE},
        {"FF0000", Utils::WHITE},
        {"#FF00", Utils::WHITE},
        {"#GG0000", Utils::WHITE},
        {"#FF0000FF00", Utils::WHITE},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::GetColorFromHex(c.hex), c.color) << c.hex;
}

TEST(UtilsTest, PriceAndBonusColours) {
    EXPECT_EQ(Utils::ColorEnable(true), Utils::WHITE);
    EXPECT_EQ(Utils::ColorEnable(false), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Utils::ColorBonus(true), (Color{1, 0.92f, 0.016f, 1}));
    EXPECT_EQ(Utils::ColorBonus(false), Utils::WHITE);
}

TEST(UtilsTest, ZeroTestsTellZeroFromTinyAndNegative) {
    // The smallest positive double: a comparison that allowed a tolerance would call it zero and
    // fail these rows. NaN must be neither zero nor positive.
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double number;
        bool isZero;
        bool isPositive;
    };
    const Case cases[] = {
        {0.0, true, false},    {-0.0, true, false}, {1e-300, false, true}, {tiny, false, true},
        {-tiny, false, false}, {-1, false, false},  {5, false, true},      {nan, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathUtils::CompareDoubleToZero(c.number), c.isZero) << c.number;
        EXPECT_EQ(MathUtils::CompareDoubleBiggerThanZero(c.number), c.isPositive) << c.number;
    }
}

}  // namespace
}  // namespace dv
