/*
 * Checks how stamps in a save are corrected when they lie ahead of the present because the device
 * clock was wrong. ResetWrongClock changes the save in place and returns what it moved; the tests
 * look at both, and run it again to see that it settles. A visit that was moved back is also
 * remembered, so that time already paid is not paid again once the clock is right. The last test
 * covers the saturating tick arithmetic for stamps near the ends of the range.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/SavegameClock.h"
#include "data/names/Const.h"

namespace dv {
namespace {

// A fixed present keeps the results independent of the machine's clock.
constexpr Ticks kNow = 638712000000000000;
constexpr Ticks kDay = kTicksPerDay;
// Ten years of 365 days and two leap days.
constexpr Ticks kTenYears = 3652 * kTicksPerDay;

// The stamps write to Mines[0], so the save needs one mine before a case touches it.
SavegameData OneMine() {
    SavegameData data;
    data.Mines.emplace_back();
    return data;
}

TEST(SavegameClock, StampsOfThingsDoneThatLieAheadCountFromNow) {
    // Each row puts a stamp into a fresh save, says whether a move should be reported, and checks
    // the value afterwards. Rows with reset false matter as much as the others: a stamp in the
    // past, or one a minute ahead, has to stay as it was.
    const struct {
        const char* what;
        std::function<void(SavegameData&)> stamp;
        bool reset;
        std::function<void(const SavegameData&)> check;
    } cases[] = {
        {"a visit ten years ahead", [](SavegameData& d) { d.Mines[0].MineLastTimeVisit = kNow + kTenYears; },
         true, [](const SavegameData& d) { EXPECT_EQ(d.Mines[0].MineLastTimeVisit, kNow); }},
        {"a visit a minute ahead is a clock a minute off",
         [](SavegameData& d) { d.Mines[0].MineLastTimeVisit = kNow + 60 * kTicksPerSecond; }, false,
         [](const SavegameData& d) { EXPECT_EQ(d.Mines[0].MineLastTimeVisit, kNow + 60 * kTicksPerSecond); }},
        {"a visit in the past", [](SavegameData& d) { d.Mines[0].MineLastTimeVisit = kNow - kDay; }, false,
         [](const SavegameData& d) { EXPECT_EQ(d.Mines[0].MineLastTimeVisit, kNow - kDay); }},
        {"the last login and the daily reward",
         [](SavegameData& d) {
             // The login time is kept as a double, which cannot hold each tick at this size. The
             // check converts kNow in the same way, so both sides round alike.
             d.LastLoginTime = static_cast<double>(kNow + kDay);
             d.DailyRewardLastTime = kNow + kDay;
         },
         true,
         [](const SavegameData& d) {
             EXPECT_EQ(d.LastLoginTime, static_cast<double>(kNow));
             EXPECT_EQ(d.DailyRewardLastTime, kNow);
         }},
        {"a tier rock and a manager's skill started ahead",
         [](SavegameData& d) {
             d.Mines[0].MileStoneStartTime = kNow + kDay;
             d.Mines[0].CorridorManagerDictionary.Set(1, {100, "a", 1, kNow + kTenYears});
         },
         true,
         [](const SavegameData& d) {
             EXPECT_EQ(d.Mines[0].MileStoneStartTime, kNow);
             EXPECT_EQ(d.Mines[0].CorridorManagerDictionary.At(1).TimeActiveSkill, kNow);
         }},
        {"an item boost started ahead keeps the span it had",
         [](SavegameData& d) {
             // Start and end move together. Moving the start alone would turn an hour's boost into
             // one of ten years.
             d.BoostMultipleStartTime.Set(2, kNow + kTenYears);
             d.BoostMultipleEndTime.Set(2, kNow + kTenYears + 3600 * kTicksPerSecond);
         },
         true,
         [](const SavegameData& d) {
             EXPECT_EQ(d.BoostMultipleStartTime.At(2), kNow);
             EXPECT_EQ(d.BoostMultipleEndTime.At(2), kNow + 3600 * kTicksPerSecond);
         }},
        {"an advert boost ending beyond the longest it runs",
         [](SavegameData& d) { d.Mines[0].MineBoostx2EndTime = kNow + kTenYears; }, true,
         [](const SavegameData& d) {
             // An advert boost stores no start here, so its end is limited instead: 115199 seconds
             // is one second less than 32 hours.
             EXPECT_EQ(d.Mines[0].MineBoostx2EndTime, kNow + 115199 * kTicksPerSecond);
         }},
        {"an advert boost of its longest is kept",
         [](SavegameData& d) { d.Mines[0].MineBoostx2EndTime = kNow + 115199 * kTicksPerSecond; }, false,
         [](const SavegameData& d) {
             EXPECT_EQ(d.Mines[0].MineBoostx2EndTime, kNow + 115199 * kTicksPerSecond);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavegameData data = OneMine();
        c.stamp(data);
        const auto moved = ResetWrongClock(data, kNow);
        EXPECT_EQ(!moved.empty(), c.reset);
        c.check(data);
        // A second pass at the same moment must find nothing, or the save would be reported as
        // corrected again and again.
        EXPECT_TRUE(ResetWrongClock(data, kNow).empty()) << "nothing left to move";
    }
}

// Set back a day, then right again: the hours up to the visit that lay
// "ahead" were paid before the clock went back, and are not paid again.
TEST(SavegameClock, AClockPutRightAgainPaysNoHourTwice) {
    SavegameData data = OneMine();
    data.Mines[0].MineLastTimeVisit = kNow;
    const Ticks dayBack = kNow - kDay;
    // With the clock a day back, the visit at kNow lies a day ahead and is pulled to dayBack.
    EXPECT_FALSE(ResetWrongClock(data, dayBack).empty());
    EXPECT_EQ(data.Mines[0].MineLastTimeVisit, dayBack);
    data.Mines[0].MineLastTimeVisit = dayBack + 30 * kTicksPerSecond;  // played a little a day back

    // The clock has passed the remembered visit, so the stamp returns to kNow and the day between
    // is not paid again. This is not reported as a move, and the remembered stamp is cleared to 0.
    EXPECT_TRUE(ResetWrongClock(data, kNow + 60 * kTicksPerSecond).empty());
    EXPECT_EQ(data.Mines[0].MineLastTimeVisit, kNow);
    EXPECT_EQ(data.Mines[0].MineLastTimeVisitAhead, 0);

    // Ten years ahead once: the clock never comes back there, idle cash counts from now on.
    data.Mines[0].MineLastTimeVisit = kNow + kTenYears;
    ResetWrongClock(data, kNow);
    EXPECT_EQ(data.Mines[0].MineLastTimeVisit, kNow);
    // The remembered visit still lies years ahead, so it is not restored and the stamp keeps the
    // time of the reset.
    ResetWrongClock(data, kNow + kDay);
    EXPECT_EQ(data.Mines[0].MineLastTimeVisit, kNow) << "a day later still counts from the reset";
}

TEST(Ticks, ArithmeticOnStampsSaturates) {
    // Sums and differences stop at the ends of the range, because overflow of a signed integer is
    // undefined and a wrapped stamp would jump from the far future to the far past.
    EXPECT_EQ(AddTicks(kLatestTicks - 1, 5), kLatestTicks);
    EXPECT_EQ(AddTicks(kEarliestTicks + 1, -5), kEarliestTicks);
    EXPECT_EQ(SubtractTicks(kNow, kEarliestTicks), kLatestTicks);
    EXPECT_EQ(SubtractTicks(kEarliestTicks, kNow), kEarliestTicks);
    EXPECT_EQ(AddTicks(kNow, kDay), kNow + kDay);
    EXPECT_EQ(TicksFromSeconds(1e300), kLatestTicks);
    EXPECT_EQ(TicksFromSeconds(-1e300), kEarliestTicks);
    // One second is 10,000,000 ticks, so 1.5 seconds are 15,000,000.
    EXPECT_EQ(TicksFromSeconds(1.5), 15'000'000);
}

}  // namespace
}  // namespace dv
