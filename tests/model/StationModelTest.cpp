/*
 * Checks the shaft, elevator and warehouse models one by one, along with the calculators that turn
 * them into rates. Two kinds of rate are kept apart: a station's stat includes a running skill,
 * while the calculators use table values only. GetTotalExtration also needs an active manager, and
 * GetPossibleTotalExtration does not. Other tests cover level limits, big upgrades and the super
 * cash they pay.
 */
#include <gtest/gtest.h>

#include "ProductionTables.h"
#include "model/CorridorModel.h"
#include "model/CorridorTotalExtractionCalculator.h"
#include "model/ElevatorModel.h"
#include "model/ElevatorTotalExtractionCalculator.h"
#include "model/GroundModel.h"
#include "model/GroundTotalExtractionCalculator.h"

namespace dv::test {
namespace {

class StationModelTest : public ModelTest {
protected:
    ProductionTables t;
    StatsIncreaseModel factors;
    CorridorModel corridor{1, factors, t.data->Corridor, t.data->Corridor, t.data->CorridorEffects};
    ElevatorModel elevator{factors, t.data->Elevator, t.data->ElevatorEffects};
    GroundModel ground{factors, t.data->Warehouse, t.data->Warehouse, t.data->WarehouseEffects};
};

TEST_F(StationModelTest, NewShaftStartsAtLevelOneWithOpeningPriceAndAnswersBeforeAnyDigger) {
    EXPECT_EQ(corridor.Level(), 1);
    EXPECT_FALSE(corridor.IsMaxLevel());
    EXPECT_EQ(corridor.GetFullLengthMined(), 2.0);
    // Effect id -1 means that no skill is set.
    EXPECT_EQ(corridor.BonusContainer().EffectID(), -1);
    EXPECT_EQ(corridor.CorridorUpgradeCostStat().Value(), 5.0);
    ASSERT_TRUE(corridor.Workers().empty());
    // Level 1: 1 digger, capacity 20, gain 10, walk 2, length 2: turn 2 × 1 + 2 = 4 s.
    EXPECT_EQ(corridor.CompleteDollarPerSecondStat().Value(), 5.0);
    // The station's stats answer from the table even though no digger model has been added yet.
    EXPECT_EQ(corridor.GainPerSecondStat().Value(), 10.0);

    // The shaft keeps the new digger and hands out a reference to it.
    const CorridorWorkerModel& digger = corridor.AddWorkerModel();
    EXPECT_EQ(digger.SecondsOneTurnStat().Value(), 4.0);
    EXPECT_EQ(corridor.Workers().size(), 1u);
}

TEST_F(StationModelTest, ShaftLengthAndLevelsLeft) {
    corridor.SetLevel(800);
    EXPECT_DOUBLE_EQ(corridor.GetFullLengthMined(), 9.99);
    EXPECT_TRUE(corridor.IsMaxLevel());
    corridor.SetLevel(790);
    // The request is cut to what is left: 800 - 790 = 10 of the 50 asked for, while 5 fit whole.
    EXPECT_EQ(corridor.GetPossibleNumberOfLevelsToUpgrade(50), 10);
    EXPECT_EQ(corridor.GetPossibleNumberOfLevelsToUpgrade(5), 5);
    // Ten levels ahead of 790 is level 800, so the length matches the one read there directly.
    EXPECT_DOUBLE_EQ(corridor.GetFullLengthMinedAtNextLevel(10), 9.99);
}

TEST_F(StationModelTest, LevelsAreKeptWithinTheTable) {
    struct Case {
        int asked, corridor, station;
    };
    // 900 is beyond the shaft table but inside the other two, so only the shaft is cut back; 5000
    // is beyond all three.
    for (const Case& c : {Case{0, 1, 1}, Case{-7, 1, 1}, Case{900, 800, 900}, Case{5000, 800, 2400}}) {
        SCOPED_TRACE(c.asked);
        corridor.SetLevel(c.asked);
        elevator.SetLevel(c.asked);
        ground.SetLevel(c.asked);
        EXPECT_EQ(corridor.Level(), c.corridor);
        EXPECT_EQ(elevator.Level(), c.station);
        EXPECT_EQ(ground.Level(), c.station);
        // Every stat reads a row that exists.
        EXPECT_GT(elevator.TransportingPerSecondStat().Value(), 0.0);
        EXPECT_GT(ground.TransportingPerSecondStat().Value(), 0.0);
        // The last level affords 0 more, so the limit is "not negative" and not "positive".
        EXPECT_GE(corridor.GetMaxAffordableNumbersOfLevelsToUpgrade(1e300), 0);
    }
}

TEST_F(StationModelTest, SuperCashInARangeSumsEveryLevelPassedUpToMax) {
    struct Case {
        int level, offset;
        double expected;
    };
    // Shaft rewards: 25 at 25, 100 at 100, 300 at 300, 800 at 800.
    const Case cases[] = {{10, 0, 0}, {-1, 5, 0}, {10, 3, 0}, {24, 1, 25}, {20, 100, 125}, {799, 5, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "+" << c.offset);
        EXPECT_EQ(corridor.SuperCashGainInRange(c.level, c.offset), c.expected);
    }
    // Elevator rewards at 10 and 50; levels past 2400 grant nothing and read no row.
    EXPECT_EQ(elevator.SuperCashGainInRange(9, 41), 60.0);
    EXPECT_EQ(elevator.SuperCashGainInRange(2399, 10), 0.0);
}

TEST_F(StationModelTest, BigUpgradeLookupsAndTheLastMilestone) {
    struct Case {
        int level, last, next;
        double reward, progress;
    };
    // Shaft milestones 25, 100, 300, 800.
    const Case shaft[] = {{10, 1, 25, 25, 9.0 / 24}, {25, 25, 100, 100, 0}, {800, 800, -1, 0, 1}};
    for (const Case& c : shaft) {
        SCOPED_TRACE(c.level);
        corridor.SetLevel(c.level);
        EXPECT_EQ(corridor.LastBigUpgradeAtLevel(), c.last);
        EXPECT_EQ(corridor.NextBigUpgradeLevel(), c.next);
        EXPECT_EQ(corridor.NextSuperCashGain(), c.reward);
        EXPECT_DOUBLE_EQ(corridor.NextBigUpgradeProgress(), c.progress);
    }
    // Elevator milestones 10 and 50: past 50 there is no next one.
    const Case lift[] = {{5, 1, 10, 10, 4.0 / 9}, {50, 50, 0, 0, 1}, {700, 50, 0, 0, 1}};
    for (const Case& c : lift) {
        SCOPED_TRACE(c.level);
        elevator.SetLevel(c.level);
        EXPECT_EQ(elevator.LastBigUpgradeAtLevel(), c.last);
        EXPECT_EQ(elevator.NextBigUpgradeLevel(), c.next);
        EXPECT_EQ(elevator.NextSuperCashGain(), c.reward);
        EXPECT_DOUBLE_EQ(elevator.NextBigUpgradeProgress(), c.progress);
    }
    ground.SetLevel(2400);
    EXPECT_EQ(ground.NextBigUpgradeLevel(), 0);
    EXPECT_EQ(ground.NextSuperCashGain(), 0.0);
    EXPECT_EQ(ground.NextBigUpgradeProgress(), 1.0);
}

TEST_F(StationModelTest, GainManagerHalvesDigTimeButNotTheTableRate) {
    corridor.SetLevel(3);
    const CorridorWorkerModel& digger = corridor.AddWorkerModel();
    // At level 3 the digger fills 60 at 30 per second, which takes 2 s; the doubled gain makes it
    // 1 s.
    const double digBefore = digger.SecondsTillCapacityReachedStat().Value();
    const double tableRate = CalculateCorridorCompleteGainPerSecond(corridor, 0);
    EXPECT_EQ(tableRate, corridor.CompleteDollarPerSecondStat().Value());

    corridor.SetBonusContainer(static_cast<int>(ManagerEffect::CorridorWorkerGainMultiplier), GainManager);
    EXPECT_DOUBLE_EQ(digger.GainPerSecondStat().Value(), 2 * digger.GainPerSecondStat().ValueWithoutBonus());
    EXPECT_DOUBLE_EQ(digger.SecondsTillCapacityReachedStat().Value(), digBefore / 2);
    EXPECT_TRUE(digger.SecondsOneTurnStat().HasBonusValue());
    EXPECT_TRUE(corridor.CompleteDollarPerSecondStat().HasBonusValue());
    EXPECT_GT(corridor.CompleteDollarPerSecondStat().Value(), tableRate);
    // The table rate leaves the skill out, so it must not move while the stat rises above it.
    EXPECT_EQ(CalculateCorridorCompleteGainPerSecond(corridor, 0), tableRate);
}

TEST_F(StationModelTest, ShaftTotalCountsOnlyManagedShafts) {
    CorridorTotalExtractionCalculator::CorridorModels shafts;
    for (int tier = 1; tier <= 2; ++tier) {
        shafts[tier] = std::make_unique<CorridorModel>(tier, factors, t.data->Corridor, t.data->Corridor,
                                                       t.data->CorridorEffects);
    }
    // The calculator is created before the manager is set, so it has to look at the live shafts at
    // each call.
    CorridorTotalExtractionCalculator total(shafts);
    EXPECT_EQ(total.GetTotalExtration(), 0.0);
    // Passing true counts unmanaged shafts as well.
    EXPECT_GT(total.GetTotalExtration(true), 0.0);
    shafts[2]->SetManagerActive(true);
    // Only shaft 2 has a manager now, so the total is its rate alone.
    EXPECT_EQ(total.GetTotalExtration(), CalculateCorridorCompleteGainPerSecond(*shafts[2], 0));
}

TEST_F(StationModelTest, ElevatorTransportAndDriveTimes) {
    // Level 1: capacity 100, speed 2, loading 50; 3 shafts.
    elevator.SetCorridorCountSource([] { return 3; });
    EXPECT_EQ(elevator.Level(), 1);
    EXPECT_EQ(elevator.CurrentTier, 1);
    EXPECT_FALSE(elevator.IsMaxLevel());
    EXPECT_EQ(elevator.TransportingPerSecondStat().Value(), 12.5);

    elevator.CurrentTier = 3;
    // Three tiers at speed 2 take 1.5 s; the skill raises the speed to 3, and the same way takes 1
    // s.
    EXPECT_EQ(elevator.SecondsToDriveFromCurrentCorridorToTop(), 1.5);
    elevator.SetBonusContainer(static_cast<int>(ManagerEffect::ElevatorTiersPerSecondsMultiplier),
                               ElevatorSpeedManager);
    EXPECT_DOUBLE_EQ(elevator.SecondsToDriveFromCurrentCorridorToTop(), 1.0);
    EXPECT_TRUE(elevator.TransportingPerSecondStat().HasBonusValue());
    EXPECT_EQ(elevator.TransportingPerSecondStat().ValueWithoutBonus(), 12.5);

    ElevatorTotalExtractionCalculator total(elevator, [] { return 3; });
    EXPECT_EQ(total.GetTotalExtration(), 0.0);
    // The speed skill is still running, yet the possible rate stays at the table's 12.5. The total
    // is 0 until the elevator has an active manager.
    EXPECT_EQ(total.GetPossibleTotalExtration(), 12.5);
    elevator.SetManagerActive(true);
    EXPECT_EQ(total.GetTotalExtration(), 12.5);
}

TEST_F(StationModelTest, WarehouseTransportAndCapacityManager) {
    // Level 1: 4 transporters, capacity 50, walk 5, loading 25.
    EXPECT_EQ(ground.Worker().TransportingPerSecondStat().Value(), 6.25);
    // Four transporters at 6.25 each make 25.
    EXPECT_EQ(ground.TransportingPerSecondStat().Value(), 25.0);
    GroundTotalExtractionCalculator total(ground);
    EXPECT_EQ(total.GetTotalExtration(), 0.0);
    EXPECT_EQ(total.GetPossibleTotalExtration(), 25.0);

    ground.SetBonusContainer(static_cast<int>(ManagerEffect::GroundWorkerCapacityMultiplier),
                             GroundCapacityManager);
    // The skill doubles the load from 50 to 100. Both transport stats show a bonus, but the
    // walking time does not depend on capacity and shows none.
    EXPECT_EQ(ground.CapacityStat().Value(), 100.0);
    EXPECT_TRUE(ground.Worker().TransportingPerSecondStat().HasBonusValue());
    EXPECT_TRUE(ground.TransportingPerSecondStat().HasBonusValue());
    EXPECT_FALSE(ground.Worker().SecondsOneWayStat().HasBonusValue());
    // The calculator's rate stays at 25 because it does not include the running skill.
    EXPECT_EQ(total.GetPossibleTotalExtration(), 25.0);
    ground.ResetBonusContainer();
    EXPECT_FALSE(ground.TransportingPerSecondStat().HasBonusValue());
}

}  // namespace
}  // namespace dv::test
