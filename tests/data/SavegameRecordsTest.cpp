/*
 * Checks the small calculations and lookups that the save records do themselves: idle time and the
 * cash owed for it, managers found through buy orders, the income purchase, and the active card
 * per area. Times are passed in as tick counts, so no result depends on the machine's clock.
 * Within a test the steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/IdleTime.h"
#include "data/SavegameData.h"
#include "engine/Ticks.h"

namespace dv {
namespace {

constexpr int64_t kNow = 638712000000000000;

// The cap is 30 * 86,400 = 2,592,000 seconds, and 59.9 seconds count as 59. For the smallest int64
// a plain now - since would overflow, so the bounds must hold without relying on that subtraction.
TEST(IdleTime, CountsWholeSecondsBetweenZeroAndThirtyDays) {
    const struct {
        const char* what;
        int64_t since;
        int64_t seconds;
    } cases[] = {
        {"an hour ago", kNow - 3600 * kTicksPerSecond, 3600},
        {"just under a minute ago", kNow - 599 * kTicksPerSecond / 10, 59},
        {"40 days ago", kNow - 40 * kTicksPerDay, 2'592'000},
        {"the clock went back an hour", kNow + 3600 * kTicksPerSecond, 0},
        {"right now", kNow, 0},
        {"a wild stamp from a damaged save", std::numeric_limits<int64_t>::min(), 2'592'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IdleSeconds(c.since, kNow), c.seconds);
    }
}

TEST(MineSavegame, CurrentIdleCash) {
    MineSavegame mine;
    mine.IdleCash = 2.5;
    mine.IdleBonusCashGain = 100;
    // The bonus of 100 is already set, yet it is withheld too until the mine has a last visit.
    EXPECT_EQ(mine.CurrentIdleCash(kNow, false), 0) << "a mine never left owes nothing";
    mine.MineLastTimeVisit = kNow - 10 * kTicksPerSecond;
    // Ten seconds at 2.5 make 25, plus the bonus of 100.
    EXPECT_EQ(mine.CurrentIdleCash(kNow, false), 125);
    // The flag doubles the part earned over time and not the bonus: 2 * 25 + 100.
    EXPECT_EQ(mine.CurrentIdleCash(kNow, true), 150);
    mine.MineLastTimeVisit = kNow + kTicksPerDay;
    EXPECT_EQ(mine.CurrentIdleCash(kNow, false), 100) << "a clock set back never takes cash away";
}

TEST(MineSavegame, AssignedManagersResolveThroughTheirBuyOrder) {
    MineSavegame mine;
    EXPECT_EQ(mine.ElevatorManagerSavegame(), nullptr);
    // The key and the third field are both the buy order, 4, while 7 is the manager's kind.
    // Different numbers expose a mix-up of the two.
    mine.ElevatorManagerDictionary.Set(4, {7, "电梯管理员NO.5", 4, 0});
    // The mine keeps the buy order, and the getter looks the record up again. An assignment can
    // therefore outlive its record, in which case the lookup gives null, as shaft 1 shows below.
    mine.SetElevatorManagerSavegame(mine.ElevatorManagerDictionary.Find(4));
    EXPECT_EQ(mine.ElevatorCurrentManager, 4);
    ASSERT_NE(mine.ElevatorManagerSavegame(), nullptr);
    EXPECT_EQ(mine.ElevatorManagerSavegame()->ManagerID, 7);
    mine.SetElevatorManagerSavegame(nullptr);
    EXPECT_EQ(mine.ElevatorCurrentManager, -1);

    mine.CorridorManagerDictionary.Set(2, {1, "矿井管理员NO.3", 2, 0});
    mine.SetCorridorSavegame(0, 2);
    mine.SetCorridorSavegame(1, 9);  // a buy order that was sold
    ASSERT_NE(mine.GetCorridorSavegame(0), nullptr);
    EXPECT_EQ(mine.GetCorridorSavegame(0)->BuyOrder, 2);
    EXPECT_EQ(mine.GetCorridorSavegame(1), nullptr);
    // Shaft 5 was never assigned, which must give null just like an assignment without a record.
    EXPECT_EQ(mine.GetCorridorSavegame(5), nullptr);
    mine.RemoveCorridorSavegame(0);
    EXPECT_EQ(mine.GetCorridorSavegame(0), nullptr);
}

TEST(SavegameData, IncomeX2IsRecordedOnceUnderItsPackageId) {
    SavegameData data;
    EXPECT_FALSE(data.IAPCheckHavePurchaseIncomeX2());
    data.IAPHavePurchaseIncomeX2 = true;  // an older save knows only the flag
    EXPECT_TRUE(data.IAPCheckHavePurchaseIncomeX2());
    data.UnlockIncomeX2();
    EXPECT_TRUE(data.IAPCheckHavePurchaseIncomeX2());
    // The flag alone already answered the query, so this shows that unlocking still adds the
    // package id, and exactly once.
    EXPECT_EQ(data.PurchasedIAPPackage, std::vector<std::string>{"x2.cashincome"});
}

TEST(SavegameData, ActiveWorkerCardPerArea) {
    SavegameData data;
    data.SetActiveWorkerCard(3, ManagerArea::Corridor);
    data.SetActiveWorkerCard(14, ManagerArea::Ground);
    data.SetActiveWorkerCard(27, ManagerArea::Elevator);
    // Writing to None must change nothing: 99 turns up in no later check, and reading None falls
    // back to the corridor card, 3.
    data.SetActiveWorkerCard(99, ManagerArea::None);
    EXPECT_EQ(data.CurrentActiveWorkerCard(ManagerArea::Corridor), 3);
    EXPECT_EQ(data.CurrentActiveWorkerCard(ManagerArea::Ground), 14);
    EXPECT_EQ(data.CurrentActiveWorkerCard(ManagerArea::Elevator), 27);
    EXPECT_EQ(data.CurrentActiveWorkerCard(ManagerArea::None), 3);
    data.CurrentMine = 12;
    data.CurrentMineUnlocked = 14;
    // With five mines to a continent, 12 is continent 2, mine 2, and 14 is mine 4 of its
    // continent.
    EXPECT_EQ(data.CurrentContinent(), 2);
    EXPECT_EQ(data.CurrentMineIndex(), 2);
    EXPECT_EQ(data.CurrentMineUnlockedIndex(), 4);
}

}  // namespace
}  // namespace dv
