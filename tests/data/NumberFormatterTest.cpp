/*
 * Checks how amounts, factors and durations turn into the short texts a player reads, and that
 * shuffling is fair and repeatable. The amount tests concentrate on the edges where rounding
 * carries a number into the next suffix or exponent, and on values such as NaN, infinity and the
 * largest double. MinifyFormat keeps three significant digits while Minify keeps two decimals, so
 * the same amount can read differently in the two. The language, the notation and the shuffle seed
 * are shared by the whole process, so tests that change the language or the notation put it back,
 * and tests that rely on a sequence seed it first.
 */
#include "data/NumberFormatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/names/DataText.h"
#include "engine/Languages.h"

namespace dv {
namespace {

namespace NF = NumberFormatter;

// An amount and the exact text expected for it, shared by the table-driven tests below.
struct TextCase {
    double num;
    const char* text;
};

std::string PowerText(int exponent) {
    return std::string("1e") + std::to_string(exponent);
}

// Parsing the decimal text gives the double nearest to the power. Repeated multiplication by ten
// can end a bit above or below it, and the boundary tests would then check a neighbouring number.
double Power(int exponent) {
    return std::stod(PowerText(exponent));
}

TEST(NumberFormatterTest, SuffixTableRunsFromThousandsToCz) {
    // After K, M, B and T come two-letter suffixes, 26 for each first letter: aa to az are 4 to
    // 29, ba to bz 30 to 55, and ca to cz 56 to 81. Index j stands for 1000 to the power j + 1.
    const std::vector<std::pair<int, const char*>> cases = {{0, "K"},   {1, "M"},   {2, "B"},   {3, "T"},
                                                            {4, "aa"},  {5, "ab"},  {29, "az"}, {30, "ba"},
                                                            {55, "bz"}, {56, "ca"}, {81, "cz"}};
    for (const auto& [j, text] : cases) EXPECT_EQ(NF::Suffix(j), text) << j;
}

TEST(NumberFormatterTest, MinifyFormatShowsThreeSignificantDigits) {
    // The carry is the delicate part. 999499 is 999.499K and stays "999K", while 999500 is a half
    // that goes to the even 1000 and must become "1M", not "1000K". 3125 is 3.125K and goes down
    // to 3.12, whereas 1875 is 1.875K and goes up to 1.88.
    const TextCase cases[] = {
        {0, "0"},
        {999, "999"},
        {999.4, "999"},
        {999.6, "1K"},
        {1000, "1K"},
        {12345, "12.3K"},
        {1234567, "1.23M"},
        {1.5e12, "1.5T"},
        {2.34e15, "2.34aa"},
        {1e93, "1ba"},
        {12.5, "12.5"},
        {0.0123456, "0.0123"},
        // Exact halves go to the even neighbour.
        {3125, "3.12K"},
        {1875, "1.88K"},
        {999.5, "1K"},
        {998.5, "998"},
        {999499, "999K"},
        {999500, "1M"},
        {999500000, "1B"},
        {998500, "998K"},
        // Just under a power the rounding must step up to the next suffix.
        {999999, "1M"},
        {999999999, "1B"},
        {9.9999e20, "1ac"},
        {1e201, "1ck"},
        // Past the last suffix the spare digits stay on "cz".
        {1e249, "1000cz"},
        {1.5e250, "15000cz"},
    };
    for (const auto& c : cases) EXPECT_EQ(NF::MinifyFormat(c.num), c.text) << c.num;
}

// Every power of a thousand reads "1" and its own suffix; this is where
// floating rounding of the mantissa can print "1000" of the suffix below.
TEST(NumberFormatterTest, EveryPowerOfAThousandReadsOneOfItsSuffix) {
    EXPECT_EQ(NF::MinifyFormat(1), "1");
    EXPECT_EQ(NF::Minify(1), "1");
    for (int k = 1; k <= NF::SUFFIX_COUNT; ++k) {
        const double power = Power(3 * k);
        const std::string expected = "1" + std::string(NF::Suffix(k - 1));
        EXPECT_EQ(NF::MinifyFormat(power), expected) << PowerText(3 * k);
        EXPECT_EQ(NF::Minify(power), expected) << PowerText(3 * k);
    }
    // Beyond the suffix table each further thousand adds three zeros before "cz". The loop stops
    // at exponent 308 because 1e309 no longer fits in a double.
    for (int k = NF::SUFFIX_COUNT + 1; 3 * k <= 308; ++k) {
        const std::string expected = "1" + std::string(3 * (k - NF::SUFFIX_COUNT), '0') + "cz";
        EXPECT_EQ(NF::MinifyFormat(Power(3 * k)), expected) << PowerText(3 * k);
    }
}

// 0.9994 of a power rounds down to 999 of the suffix below; 0.9996 rounds up
// to 1 of the power's own suffix.
TEST(NumberFormatterTest, JustBelowEachPowerRoundsToTheRightSide) {
    for (int k = 1; k <= NF::SUFFIX_COUNT; ++k) {
        const double power = Power(3 * k);
        // The suffix below sits two places under k, as the table starts at K for k = 1. For k = 2
        // the power is a million: 999400 reads "999K" and 999600 reads "1M". For k = 1 there is no
        // suffix below, so the text is plain "999".
        const std::string below = k == 1 ? "999" : "999" + std::string(NF::Suffix(k - 2));
        const std::string up = "1" + std::string(NF::Suffix(k - 1));
        EXPECT_EQ(NF::MinifyFormat(0.9994 * power), below) << PowerText(3 * k);
        EXPECT_EQ(NF::MinifyFormat(0.9996 * power), up) << PowerText(3 * k);
    }
}

TEST(NumberFormatterTest, NegativeAmountsArePrintedWholeWithoutASuffix) {
    // Negative amounts are not shortened or put in exponent form, however large. A negative zero,
    // or a value so small that it prints as zero, must lose its minus sign too.
    const TextCase cases[] = {
        {-12345, "-12345"}, {-5, "-5"},      {-999.6, "-999.6"}, {-1.5e12, "-1500000000000"},
        {-0.0, "0"},        {-0.00001, "0"}, {-12.5, "-12.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(NF::MinifyFormat(c.num), c.text) << c.num;
    EXPECT_EQ(NF::Minify(-1234567), "-1234567");
}

TEST(NumberFormatterTest, NonFiniteAndExtremeAmountsStayReadable) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // NaN reads as zero and the infinities keep their sign, so no amount puts "nan" or "inf" in
    // front of the player.
    const TextCase cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), "0"},  {inf, "∞"}, {-inf, "-∞"}, {1e-300, "0"},
        {std::numeric_limits<double>::denorm_min(), "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NF::MinifyFormat(c.num), c.text) << c.num;
        EXPECT_EQ(NF::Minify(c.num), c.text) << c.num;
    }
    // The largest double has no room to round up; it keeps "cz" and digits only.
    const std::string max = NF::MinifyFormat(std::numeric_limits<double>::max());
    // The size is asserted first because the next line subtracts 2 from it; on a shorter text the
    // unsigned result would wrap and substr would throw.
    ASSERT_GT(max.size(), 2u);
    EXPECT_EQ(max.substr(max.size() - 2), "cz");
    EXPECT_TRUE(std::all_of(max.begin(), max.end() - 2, [](char c) { return c >= '0' && c <= '9'; })) << max;
    // The largest double is about 1.797e308. Rounded to three digits it would be 1.80e308, which
    // is out of range, so the digits stay unrounded and begin with 179.
    EXPECT_EQ(max.substr(0, 3), "179");
}

TEST(NumberFormatterTest, MinifyKeepsTwoDecimalsWithoutRoundingToThreeDigits) {
    // Two decimals are kept whatever the number of digits before them: 12345 is 12.345K and reads
    // "12.35K" here, against "12.3K" from MinifyFormat. Below a thousand the amount is not cut to
    // two decimals, as 999.999 shows.
    const TextCase cases[] = {
        {12345, "12.35K"},  // the decimal half rounds away from zero
        {1234567, "1.23M"}, {999.999, "999.999"},
        {999999, "1M"},     {1005, "1.01K"},  // 1.005 is read as its decimal digits, not as 1.00499…
        {2.5e15, "2.5aa"},  {1e249, "1000cz"},
    };
    for (const auto& c : cases) EXPECT_EQ(NF::Minify(c.num), c.text) << c.num;
}

TEST(NumberFormatterTest, RoundKeepsSignificantDigits) {
    struct Case {
        double d;
        int digits;
        double expected;
    };
    // Halves go to the even digit as in MinifyFormat: 3125 becomes 3120 and 1875 becomes 1880. The
    // digits argument counts from the first non-zero digit, so 0.0123456 with three digits keeps
    // 0.0123.
    const Case cases[] = {
        {12345, 3, 12300}, {0.0123456, 3, 0.0123}, {3125, 3, 3120}, {1875, 3, 1880},
        {999.5, 3, 1000},  {998.5, 3, 998},        {-5, 3, -5},     {0, 3, 0},
        {12345, 1, 10000}, {5e307, 3, 5e307},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NF::Round(c.d, c.digits), c.expected) << c.d;
    // NaN compares unequal to itself, so it cannot be a row of the table and is tested with isnan.
    EXPECT_TRUE(std::isnan(NF::Round(std::numeric_limits<double>::quiet_NaN(), 3)));
    // Rounding up would overflow to infinity, so the largest double has to come back unchanged.
    EXPECT_EQ(NF::Round(std::numeric_limits<double>::max(), 3), std::numeric_limits<double>::max());
}

TEST(NumberFormatterTest, IncomeFactorHasAtMostOneDecimal) {
    // Halves go away from zero here, unlike in MinifyFormat: 2.25 gives "2.3" and 0.05 gives
    // "0.1". A factor gets no suffix, so 1000 stays in full, and a decimal of zero is dropped.
    const TextCase cases[] = {
        {2, "2"},       {2.5, "2.5"},   {2.25, "2.3"},
        {2.04, "2"},    {0.05, "0.1"},  {0, "0"},
        {1000, "1000"}, {-1.5, "-1.5"}, {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(NF::MinifyIncomeFactor(c.num), c.text) << c.num;
}

TEST(NumberFormatterTest, DurationsShowDaysAndHoursAndUpToTwoParts) {
    struct Case {
        long long seconds;
        const char* shortText;
        const char* fullText;
    };
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds. The short form stops after the
    // two largest parts that are not zero and the full form goes on to the seconds. Zero parts are
    // skipped, so 86405 reads as a day and 5 seconds. The blanks belong to the unit texts: in
    // Chinese the hour has none after it, and neither has the plain zero.
    const Case cases[] = {
        {0, "0秒", "0秒"},
        {45, "45秒 ", "45秒 "},
        {59, "59秒 ", "59秒 "},
        {60, "1分 ", "1分 "},
        {61, "1分 1秒 ", "1分 1秒 "},
        {3599, "59分 59秒 ", "59分 59秒 "},
        {3600, "1小时", "1小时"},
        {3601, "1小时1秒 ", "1小时1秒 "},
        {3725, "1小时2分 ", "1小时2分 5秒 "},
        {86399, "23小时59分 ", "23小时59分 59秒 "},
        {86400, "1天 ", "1天 "},
        {86405, "1天 5秒 ", "1天 5秒 "},
        {90000, "1天 1小时", "1天 1小时"},
        {93784, "1天 2小时", "1天 2小时3分 4秒 "},
        {30 * 86400, "30天 ", "30天 "},
        {-45, "0秒", "0秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NF::FormatTimeString(c.seconds, false), c.shortText) << c.seconds;
        EXPECT_EQ(NF::FormatTimeString(c.seconds, true), c.fullText) << c.seconds;
    }
}

// Durations follow the language in use; the amounts' suffixes do not.
TEST(NumberFormatterTest, EnglishDurationsUseShortUnits) {
    ASSERT_TRUE(Languages::Use("en"));
    const std::pair<long long, const char*> cases[] = {
        {0, "0s"}, {45, "45s "}, {7500, "2h 5m "}, {93784, "1d 2h "}, {86405, "1d 5s "}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(NF::FormatTimeString(seconds, false), text) << seconds;
    EXPECT_EQ(NF::FormatTimeString(93784LL, true), "1d 2h 3m 4s ");
    EXPECT_EQ(NF::MinifyFormat(2.34e15), "2.34aa");
    // The language is process-wide, and other tests expect Chinese texts. The EXPECT checks above
    // do not leave the test when they fail, so this line is still reached.
    Languages::Use(DATA_TEXT::SOURCE_LANGUAGE);
}

TEST(NumberFormatterTest, DurationsInDoubleSecondsAreCutTowardZero) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The fraction is dropped, not rounded: 59.9 stays at 59 seconds instead of becoming a minute.
    // NaN and negative durations read as zero.
    const TextCase cases[] = {
        {59.9, "59秒 "},
        {0.9, "0秒"},
        {-0.5, "0秒"},
        {3725.99, "1小时2分 "},
        {std::numeric_limits<double>::quiet_NaN(), "0秒"},
        {-inf, "0秒"},
    };
    for (const auto& c : cases) EXPECT_EQ(NF::FormatTimeString(c.num, false), c.text) << c.num;
    // Durations past the 64-bit range are clamped, not converted with undefined results.
    EXPECT_EQ(NF::FormatTimeString(inf, false),
              NF::FormatTimeString(std::numeric_limits<long long>::max(), false));
    // The 64-bit maximum of 9223372036854775807 seconds is 106751991167300 days with 55807 seconds
    // over, which is 15 hours, 30 minutes and 7 seconds. The short form keeps the days and hours.
    EXPECT_EQ(NF::FormatTimeString(1e30, false), "106751991167300天 15小时");
}

TEST(NumberFormatterTest, ShuffleKeepsTheElementsAndIsRepeatableBySeed) {
    std::vector<int> empty;
    std::vector<int> one{7};
    NF::Shuffle(empty);
    NF::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    const std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    auto first = original;
    auto second = original;
    // The generator moves on with each shuffle, so it is seeded again before the second one;
    // otherwise the two orders would differ.
    NF::SeedShuffle(42);
    NF::Shuffle(first);
    NF::SeedShuffle(42);
    NF::Shuffle(second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, original);
    // Sorting the shuffled list must give back the original, which proves that no element was lost
    // or doubled.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, original);
}

// Every element must be able to land anywhere, the last position included; a
// pick from [0, n - 1) instead of [0, n) would never leave an element in place.
TEST(NumberFormatterTest, ShuffleReachesEveryPlacement) {
    NF::SeedShuffle(7);
    // Indexed by value, then by the position it landed on. Each of the 16 cells should be near
    // 4000 / 4 = 1000, and the allowance of 400 is far wider than chance needs, while a placement
    // that cannot happen stays at 0 and fails.
    int counts[4][4] = {};
    constexpr int rounds = 4000;
    for (int r = 0; r < rounds; ++r) {
        std::vector<int> list{0, 1, 2, 3};
        NF::Shuffle(list);
        for (int pos = 0; pos < 4; ++pos) ++counts[list[pos]][pos];
    }
    for (int value = 0; value < 4; ++value)
        for (int pos = 0; pos < 4; ++pos)
            EXPECT_NEAR(counts[value][pos], rounds / 4, rounds / 10) << value << " at " << pos;
}

// The notation is process-wide: every case puts the suffixes back.
struct NotationTest : ::testing::Test {
    // TearDown runs even when an assertion has ended the test early, so a failure here cannot
    // leave another notation behind for later tests.
    void TearDown() override { NF::UseNotation(NF::Notation::Suffixes); }
};

TEST_F(NotationTest, ExponentFormsKeepThreeDigitsAndStepAtTheirPowers) {
    struct Case {
        double num;
        const char* scientific;
        const char* engineering;
    };
    // Scientific keeps one digit before the point, and engineering uses exponents that are
    // multiples of three, so 12345 is 1.23e4 in one and 12.3e3 in the other. Rounding comes before
    // the choice of exponent: 999999 rounds to a million and reads 1e6 in both.
    const Case cases[] = {
        {999, "999", "999"},  // below 1000 all three read alike
        {1000, "1e3", "1e3"},
        {12345, "1.23e4", "12.3e3"},
        {123456, "1.23e5", "123e3"},
        {999499, "9.99e5", "999e3"},
        {999999, "1e6", "1e6"},  // rounds up into the next power, never "10e5" or "1000e3"
        {1.5e45, "1.5e45", "1.5e45"},
        {2.5e46, "2.5e46", "25e45"},
        {9.995e299, "1e300", "1e300"},
        {1.79e308, "1.79e308", "179e306"},
        {-12345, "-12345", "-12345"},  // negative amounts stay whole, as with the suffixes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        NF::UseNotation(NF::Notation::Scientific);
        EXPECT_EQ(NF::MinifyFormat(c.num), c.scientific);
        NF::UseNotation(NF::Notation::Engineering);
        EXPECT_EQ(NF::MinifyFormat(c.num), c.engineering);
    }
    // Past the last suffix the exponent goes on where "cz" has to pile up digits.
    NF::UseNotation(NF::Notation::Suffixes);
    // "cz" stands for 1e246, so 1e300 needs a 1 and 54 zeros in front of it.
    const std::string suffixed = NF::MinifyFormat(1e300);
    EXPECT_GT(suffixed.size(), 6u);
    NF::UseNotation(NF::Notation::Engineering);
    EXPECT_EQ(NF::MinifyFormat(1e300), "1e300");
}

TEST_F(NotationTest, MinifyKeepsTwoDecimalsInEveryNotation) {
    NF::UseNotation(NF::Notation::Scientific);
    // The two decimals apply to the mantissa of each notation: 123456 is 1.23456e5 or 123.456e3,
    // giving "1.23" and "123.46".
    EXPECT_EQ(NF::Minify(123456), "1.23e5");
    NF::UseNotation(NF::Notation::Engineering);
    EXPECT_EQ(NF::Minify(123456), "123.46e3");
    NF::UseNotation(NF::Notation::Suffixes);
    EXPECT_EQ(NF::Minify(123456), "123.46K");
}

TEST_F(NotationTest, NamesReadBackAndAnUnknownOneIsTheSuffixes) {
    for (NF::Notation notation : NF::NOTATIONS)
        EXPECT_EQ(NF::NotationNamed(NF::NotationName(notation)), notation);
    // A name that is not recognised falls back to the suffixes instead of failing.
    EXPECT_EQ(NF::NotationNamed("Roman"), NF::Notation::Suffixes);
    EXPECT_EQ(NF::NotationNamed(""), NF::Notation::Suffixes);
}

}  // namespace
}  // namespace dv
