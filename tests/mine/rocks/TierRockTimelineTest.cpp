/*
 * Checks the wait for a tier's rock from its terms to its end: duration, price, advert text, skip
 * price and the states between. Each timeline works on a MineSavegame passed in by the test, so
 * the start time and advert count outlive the timeline object. The current time is always an
 * argument, which lets a test jump hours ahead or step a day back without a real clock. StartWait
 * must come first; after it, adverts, Tick or a paid Skip can each bring the wait to
 * UnlockFinished.
 */
#include <gtest/gtest.h>

#include "data/MineSavegame.h"
#include "mine/rocks/TierRockTimeline.h"

namespace dv {
namespace {

constexpr Ticks kNow = 638'000'000'000'000'000;
constexpr Ticks kSecond = kTicksPerSecond;

// Cuts are percentages: 25 off 3600 seconds leaves 2700, and 50 off 2.4e8 leaves 1.2e8. The advert
// text is half of the shortened duration, so 2700 seconds reads as 22.5 minutes.
TEST(TierRock, TermsByShaftAndLaboratory) {
    struct Case {
        int shafts;
        double durationCut, costCut;
        double seconds, price;
        const char* deduction;
    };
    const Case cases[] = {
        {5, 0, 0, 3600, 2.4e8, "-30分钟"},
        {5, 25, 50, 2700, 1.2e8, "-22.5分钟"},
        {10, 0, 0, 6 * 3600, 1.53e16, "-3小时"},
        {25, 0, 0, 120 * 3600, 1.47e53, "-60小时"},
    };
    for (const Case& c : cases) {
        const auto terms = RockTerms(c.shafts, c.durationCut, c.costCut);
        ASSERT_TRUE(terms) << c.shafts;
        EXPECT_DOUBLE_EQ(terms->durationSeconds, c.seconds) << c.shafts;
        EXPECT_DOUBLE_EQ(terms->price, c.price) << c.shafts;
        EXPECT_EQ(RockAdvertDeductionText(terms->durationSeconds), c.deduction) << c.shafts;
    }
    // Counts without terms must give an empty result, so callers have to test it before reading a
    // price.
    EXPECT_FALSE(RockTerms(6, 0, 0));
    EXPECT_FALSE(RockTerms(-1, 0, 0));
    EXPECT_FALSE(RockTerms(30, 0, 0));
}

// The price is not proportional to the time: 3600 seconds cost 58, but half of that still costs
// 33. Even with nothing left it is 10.
TEST(TierRock, SkipPrice) {
    const std::pair<double, float> cases[] = {
        {0, 10}, {10, 10}, {1800, 33}, {3600, 58}, {432000, 2548}, {1e9, 10000},
    };
    for (auto [remaining, price] : cases) EXPECT_EQ(RockSkipPrice(remaining), price) << remaining;
}

TEST(TierRock, TimelineThroughAdvertsToBreak) {
    MineSavegame mine;
    TierRockTimeline rock(mine, 3600);
    EXPECT_EQ(rock.State(), UnlockState::Init);
    EXPECT_EQ(rock.RemainingSeconds(kNow), 0);

    rock.StartWait(kNow);
    EXPECT_EQ(rock.State(), UnlockState::WatingForUnlock);
    EXPECT_DOUBLE_EQ(rock.RemainingSeconds(kNow + 600 * kSecond), 3000);
    // The bar shows what is left: after 900 of 3600 seconds, 2700 / 3600 = 0.75.
    EXPECT_FLOAT_EQ(rock.BarFill(kNow + 900 * kSecond), 0.75f);

    rock.ApplyAdvert(kNow + 10 * kSecond);
    // At 10 seconds in, 3590 remain; the advert takes off half of the full 3600, leaving 1790.
    EXPECT_DOUBLE_EQ(rock.RemainingSeconds(kNow + 10 * kSecond), 1790) << "one advert: at most half left";
    mine.AdMileStoneCount = 1;
    rock.ApplyAdvert(kNow + 10 * kSecond);
    EXPECT_EQ(rock.State(), UnlockState::UnlockFinished) << "two adverts finish it";
    EXPECT_EQ(mine.MileStoneStartTime, 0);
    EXPECT_EQ(mine.AdMileStoneCount, 0);
    EXPECT_EQ(mine.AdMileStoneEndTime, 0);

    rock.Reset();
    EXPECT_EQ(rock.State(), UnlockState::Init);
}

TEST(TierRock, WaitEndsOnTheFirstTickAfterItsTimeEvenAfterAReload) {
    MineSavegame mine;
    // This timeline is gone at the end of the statement, so the next one can know of the wait only
    // through the savegame.
    TierRockTimeline(mine, 3600).StartWait(kNow);
    TierRockTimeline reloaded(mine, 3600);
    EXPECT_FALSE(reloaded.Tick(kNow + 3599 * kSecond));
    EXPECT_TRUE(reloaded.Tick(kNow + 5 * 3600 * kSecond));
    EXPECT_EQ(reloaded.State(), UnlockState::UnlockFinished);
    EXPECT_FALSE(reloaded.Tick(kNow + 6 * 3600 * kSecond)) << "ends once";
}

TEST(TierRock, ClockSetBackNeverMakesTheWaitLongerOrTheBarFuller) {
    MineSavegame mine;
    TierRockTimeline rock(mine, 3600);
    rock.StartWait(kNow);
    const Ticks dayBack = kNow - kTicksPerDay;
    // Without a limit, a clock one day back would give 3600 + 86400 seconds; the wait stays at its
    // full 3600, whose skip price is 58.
    EXPECT_DOUBLE_EQ(rock.RemainingSeconds(dayBack), 3600);
    EXPECT_FLOAT_EQ(rock.BarFill(dayBack), 1);
    EXPECT_EQ(rock.SkipPrice(dayBack), 58);
    EXPECT_FALSE(rock.Tick(dayBack));
}

TEST(TierRock, SkipChargesOnlyWhileStillWaiting) {
    struct Case {
        const char* what;
        bool started;
        Ticks confirmedAt;
        // Here charged means that the payment callback was called, not that it succeeded: without
        // enough super cash it is true, yet the wait goes on.
        bool haveSuperCash;
        bool charged;
        UnlockState after;
    };
    const Case cases[] = {
        {"waiting", true, kNow + 1800 * kSecond, true, true, UnlockState::UnlockFinished},
        {"not enough super cash", true, kNow + 1800 * kSecond, false, true, UnlockState::WatingForUnlock},
        {"wait ended while the confirmation was open", true, kNow + 3600 * kSecond, true, false,
         UnlockState::WatingForUnlock},
        {"price not paid yet", false, kNow, true, false, UnlockState::Init},
    };
    for (const Case& c : cases) {
        MineSavegame mine;
        TierRockTimeline rock(mine, 3600);
        if (c.started) rock.StartWait(kNow);
        // No price is negative, so a value still below zero afterwards proves that the callback
        // never ran.
        float asked = -1;
        const bool skipped = rock.Skip(c.confirmedAt, [&](float price) {
            asked = price;
            return c.haveSuperCash;
        });
        EXPECT_EQ(asked >= 0, c.charged) << c.what;
        if (c.charged) {
            // Both charged cases confirm 1800 seconds in, with 1800 left, hence one price for
            // both.
            EXPECT_EQ(asked, 33) << c.what;
        }
        EXPECT_EQ(skipped, c.charged && c.haveSuperCash) << c.what;
        EXPECT_EQ(rock.State(), c.after) << c.what;
    }
}

}  // namespace
}  // namespace dv
