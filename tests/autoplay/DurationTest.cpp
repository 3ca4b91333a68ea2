/*
 * Pins down play times in both directions: text to seconds through ParseDuration, and seconds to
 * log text through FormatPlayTime.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "autoplay/Duration.h"

namespace dv {
namespace {

TEST(Duration, ReadsThePlayTimesAPlayerWrites) {
    // A bare number counts as seconds. Zero, signs, inner spaces and the special forms of C number
    // parsing (inf, nan, hex, overflow) give no value.
    const struct {
        std::string text;
        std::optional<double> seconds;
    } cases[] = {
        {"90s", 90},
        {"45m", 2700},
        {"2h", 7200},
        {"3d", 259200},
        {"1.5h", 5400},
        {"600", 600},
        {".5m", 30},
        {"", std::nullopt},
        {"h", std::nullopt},
        {"0", std::nullopt},
        {"0h", std::nullopt},
        {"-2h", std::nullopt},
        {"+2h", std::nullopt},
        {"2 h", std::nullopt},
        {"2x", std::nullopt},
        {"2hh", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDuration(c.text), c.seconds) << '"' << c.text << '"';
}

// Lower units are padded to two digits, and seconds drop out from an hour up: 7260 = 2 * 3600 + 60
// gives "2h 01m".
TEST(Duration, FormatsThePlayTimeOfTheLog) {
    EXPECT_EQ(FormatPlayTime(42), "42s");
    EXPECT_EQ(FormatPlayTime(125), "2m 05s");
    EXPECT_EQ(FormatPlayTime(7260), "2h 01m");
    EXPECT_EQ(FormatPlayTime(3 * 86400 + 4 * 3600 + 60), "3d 04h 01m");
    EXPECT_EQ(FormatPlayTime(-5), "0s");
}

}  // namespace
}  // namespace dv
