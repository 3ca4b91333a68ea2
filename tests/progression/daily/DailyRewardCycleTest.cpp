// The daily reward's calendar: one per local date, the cycle only forward and wrapping, a clock set
// back granting nothing, and a long absence worth one reward.
#include <gtest/gtest.h>

#include "data/DailyRewardDay.h"
#include "data/SavegameData.h"
#include "progression/daily/DailyRewardCollect.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// A day in ticks: 86,400 seconds of 10,000,000 ticks each.
constexpr Ticks kDay = 864'000'000'000;

// Local times picked through the local calendar, so the cases hold in any time zone.
Ticks LocalAt(Ticks around, int hour, int minute) {
    // Gives the next such time after `around`, not the one on the same date: from 23:59, asking
    // for 00:01 lands on the following day.
    return NextLocalTime(around, hour, minute);
}

TEST(DailyReward, DueOncePerLocalDate) {
    // Evening and next morning are two minutes apart but on different dates, while the last two
    // moments are almost 22 hours apart on one date. Together they show that the date decides, not
    // the time elapsed.
    const Ticks evening = LocalAt(kStageStart, 23, 59);
    const Ticks nextMorning = LocalAt(evening, 0, 1);
    const Ticks sameDayLater = LocalAt(LocalAt(evening, 0, 1), 22, 0);
    struct Case {
        const char* what;
        Ticks last;
        Ticks now;
        bool due;
    };
    // A last collection of 0 means never collected. One tick after 23:59 is still the same date,
    // so nothing is due.
    const Case cases[] = {
        {"never collected", 0, evening, true},
        {"23:59 then 00:01 the next day", evening, nextMorning, true},
        {"twice on the same date", nextMorning, sameDayLater, false},
        {"the very same moment", evening, evening, false},
        {"clock set back a day", evening, evening - kDay, false},
        {"clock set back, then forward to the collection's date", evening, evening + 1, false},
        {"40 days away", evening, evening + 40 * kDay, true},
    };
    for (const Case& c : cases) EXPECT_EQ(DailyRewardDue(c.last, c.now), c.due) << c.what;
}

TEST(DailyReward, TheCycleMovesOneForwardAndWraps) {
    struct Case {
        int cycle, days, next;
    };
    // The next step is (cycle + 1) modulo days: 20 of 14 gives 21 mod 14 = 7, and -1 gives 0. A
    // table without days gives 0 instead of dividing by zero.
    const Case cases[] = {{0, 14, 1}, {6, 14, 7}, {13, 14, 0}, {20, 14, 7}, {-1, 14, 0}, {3, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(NextDailyRewardCycle(c.cycle, c.days), c.next) << c.cycle << " of " << c.days;
}

TEST(DailyReward, BigFrameOnEverySeventhDay) {
    // Days count from zero, so the seventh day is index 6.
    for (int day = 0; day < 21; ++day)
        EXPECT_EQ(IsBigDailyReward(day), day == 6 || day == 13 || day == 20) << day;
}

// Collects straight on a save and the shipped tables, without a booted game. Each test gets its
// own fresh save.
struct Collecting : ::testing::Test {
    DataTables tables = ShippedTables();
    SavegameData save;
    int Days() const { return static_cast<int>(tables.DailyRewardList.size()); }
};

TEST_F(Collecting, EachCollectionGivesTheCyclesDayAndNothingTwiceADay) {
    const Ticks evening = LocalAt(kStageStart, 23, 59);
    const DataTables::ItemRow* first = CollectDailyReward(save, tables, evening);
    ASSERT_NE(first, nullptr);
    // Compares pointers: the collection returns the table's own row.
    EXPECT_EQ(first, DailyRewardItem(tables, 0));
    EXPECT_EQ(save.DailyRewardCycleCount, 1);
    EXPECT_EQ(save.DailyRewardLastTime, evening);

    // The same date again, and a clock set back a day: nothing, and nothing written.
    for (Ticks refused : {evening + 1, evening - kDay}) {
        // A refusal must leave both the cycle and the stamp alone; storing the earlier clock would
        // make the same date collectable again.
        EXPECT_EQ(CollectDailyReward(save, tables, refused), nullptr);
        EXPECT_EQ(save.DailyRewardCycleCount, 1);
        EXPECT_EQ(save.DailyRewardLastTime, evening);
    }

    const Ticks morning = LocalAt(evening, 0, 1);
    EXPECT_EQ(CollectDailyReward(save, tables, morning), DailyRewardItem(tables, 1));
    EXPECT_EQ(save.DailyRewardCycleCount, 2);
}

TEST_F(Collecting, FortyDaysAwayIsOneRewardAndOneStep) {
    save.DailyRewardCycleCount = 3;
    save.DailyRewardLastTime = kStageStart;
    const Ticks back = kStageStart + 40 * kDay;
    // Pays the day the cycle stood at, index 3, then moves to 4; the 40 days missed do not advance
    // it to 43.
    EXPECT_EQ(CollectDailyReward(save, tables, back), DailyRewardItem(tables, 3));
    EXPECT_EQ(save.DailyRewardCycleCount, 4);
    EXPECT_EQ(CollectDailyReward(save, tables, back + 1), nullptr);
}

TEST_F(Collecting, AfterTheLastDayTheCycleStartsAgain) {
    // The last valid index, so this collection pays the final day and wraps to 0, which the next
    // day's collection then pays.
    save.DailyRewardCycleCount = Days() - 1;
    save.DailyRewardLastTime = kStageStart;
    EXPECT_EQ(CollectDailyReward(save, tables, kStageStart + kDay), DailyRewardItem(tables, Days() - 1));
    EXPECT_EQ(save.DailyRewardCycleCount, 0);
    EXPECT_EQ(CollectDailyReward(save, tables, kStageStart + 2 * kDay), DailyRewardItem(tables, 0));
}

}  // namespace
}  // namespace dv::test
