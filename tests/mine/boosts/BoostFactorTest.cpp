/*
 * Checks the boost arithmetic on plain values, with the current moment passed in, so no clock or
 * game scene has to run. Saved end times go into EvaluateBoosts, which yields the total factor and
 * the shortest time left. UseItemBoost and RemoveEndedItemBoosts edit a pair of maps, ends and
 * starts, keyed by the multiple, while ExtendAdBoost returns a new span. The last test covers how
 * a remaining time becomes panel text and a bar fill.
 */
#include <gtest/gtest.h>

#include "data/names/DataResources.h"
#include "mine/boosts/BoostFactor.h"

namespace dv {
namespace {

// Far enough above zero that ends hours or days earlier stay positive and can't be mistaken for 0,
// which stands for no advert boost.
constexpr Ticks kNow = 638'000'000'000'000'000;
constexpr Ticks kHour = 3600 * kTicksPerSecond;

TEST(BoostFactor, FactorsMultiplyAndItemsAdd) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, Ticks>> items;  // multiple, end
        Ticks adEnd;
        bool incomeX2;
        double total;
        bool haveBoost;
    };
    // Items sum first and the rest multiplies: (2 + 4) * 2 for the advert * 2 for the doubling =
    // 24. In the last row the item ends exactly at kNow and already counts as ended.
    const Case cases[] = {
        {"nothing", {}, 0, false, 1, false},
        {"x2 item", {{2, kNow + kHour}}, 0, false, 2, true},
        {"x2 and x4 items", {{2, kNow + kHour}, {4, kNow + kHour}}, 0, false, 6, true},
        {"items and advert", {{2, kNow + kHour}, {4, kNow + kHour}}, kNow + kHour, false, 12, true},
        {"items, advert, doubling", {{2, kNow + kHour}, {4, kNow + kHour}}, kNow + kHour, true, 24, true},
        {"doubling alone", {}, 0, true, 2, true},
        {"ended item and advert", {{4, kNow}}, kNow - 1, false, 1, false},
    };
    for (const Case& c : cases) {
        OrderedMap<double, Ticks> ends;
        for (auto [m, end] : c.items) ends.Set(m, end);
        const BoostFactors f = EvaluateBoosts(kNow, c.adEnd, 2, ends, c.incomeX2);
        EXPECT_DOUBLE_EQ(f.Total(), c.total) << c.what;
        EXPECT_EQ(f.HaveBoost(), c.haveBoost) << c.what;
    }
}

TEST(BoostFactor, MinRemainIgnoresWhatDoesNotEnd) {
    OrderedMap<double, Ticks> ends;
    ends.Set(2, kNow + 3 * kHour);
    ends.Set(3, kNow + 2 * kHour);
    EXPECT_EQ(EvaluateBoosts(kNow, 0, 2, ends, false).MinRemain(), 2 * kHour);
    EXPECT_EQ(EvaluateBoosts(kNow, kNow + kHour, 2, ends, false).MinRemain(), kHour);
    EXPECT_EQ(EvaluateBoosts(kNow, kNow + kHour, 2, {}, false).MinRemain(), kHour);
    // The doubling has no end, so alone it leaves 0, which BoostDurationText turns into the
    // infinity sign.
    EXPECT_EQ(EvaluateBoosts(kNow, 0, 2, {}, true).MinRemain(), 0);
}

TEST(BoostFactor, TwoItemsOfOneMultipleMakeOneLongerBoost) {
    OrderedMap<double, Ticks> ends, starts;
    UseItemBoost({ends, starts}, 2, 3600, kNow);
    // Used half an hour in, the second hour is added to the running end: kNow + 2 h, not kNow +
    // 1.5 h.
    UseItemBoost({ends, starts}, 2, 3600, kNow + kHour / 2);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(*ends.Find(2), kNow + 2 * kHour);
    EXPECT_EQ(*starts.Find(2), kNow) << "the start stays where the boost began";

    // Once ended and forgotten, the next item starts afresh.
    RemoveEndedItemBoosts({ends, starts}, kNow + 2 * kHour);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(starts.empty());
}

TEST(BoostFactor, AnItemOverAnEndedBoostStillSavedRunsItsWholeTimeFromNow) {
    OrderedMap<double, Ticks> ends, starts;
    ends.Set(2, kNow - 3 * kHour);
    starts.Set(2, kNow - 4 * kHour);
    // Adding the hour to the old end would give kNow - 2 h, and the item would be spent for
    // nothing.
    UseItemBoost({ends, starts}, 2, 3600, kNow);
    EXPECT_EQ(*ends.Find(2), kNow + kHour);
    EXPECT_EQ(*starts.Find(2), kNow);
}

TEST(BoostFactor, AdvertsExtendUpToTheCapFromTheLaterOfEndAndNow) {
    const double single = AdBoostSingleSeconds(0);
    const double cap = AdBoostMaxSeconds(0);
    struct Case {
        const char* what;
        AdBoostSpan saved;
        int adverts;
        AdBoostSpan expected;
    };
    const Case cases[] = {
        {"one advert", {0, 0}, 1, {kNow, kNow + 14399 * kTicksPerSecond}},
        {"nine adverts hit the cap", {0, 0}, 9, {kNow, kNow + 115199 * kTicksPerSecond}},
        {"running boost keeps its start",
         {kNow - kHour, kNow + kHour},
         1,
         {kNow - kHour, kNow + kHour + 14399 * kTicksPerSecond}},
        {"stale end from days ago counts from now",
         {kNow - 72 * kHour, kNow - 48 * kHour},
         1,
         {kNow, kNow + 14399 * kTicksPerSecond}},
    };
    for (const Case& c : cases) {
        AdBoostSpan span = c.saved;
        // Each result feeds the next call. Eight adverts reach 8 * 14399 = 115192 s, still under
        // the cap, so the ninth is the first one cut.
        for (int i = 0; i < c.adverts; ++i) span = ExtendAdBoost(span, kNow, single, cap);
        EXPECT_EQ(span.start, c.expected.start) << c.what;
        EXPECT_EQ(span.end, c.expected.end) << c.what;
    }
    EXPECT_EQ(ExtendAdBoost({}, kNow, AdBoostSingleSeconds(50), cap).end - kNow, 21599 * kTicksPerSecond)
        << "the laboratory's bonus lengthens each advert";
}

TEST(BoostFactor, PanelShowsInfinityWhenNothingEndsAndFillsStayInRange) {
    const std::string infinity(DATA_RESOURCES::TEXT_SPRITE::INFINITY_SPRITE);
    EXPECT_EQ(BoostDurationText(0), infinity);
    EXPECT_EQ(BoostDurationText(kTicksPerSecond - 1), infinity) << "less than a second reads as 0 s";
    EXPECT_NE(BoostDurationText(kHour), infinity);
    // The time left is in ticks and the full length in seconds; a ratio of -1 clamps to 0 and 2
    // clamps to 1.
    EXPECT_FLOAT_EQ(BoostFill(-kHour, 3600), 0);
    EXPECT_FLOAT_EQ(BoostFill(2 * kHour, 3600), 1);
    EXPECT_FLOAT_EQ(BoostFill(kHour / 2, 3600), 0.5f);
}

}  // namespace
}  // namespace dv
