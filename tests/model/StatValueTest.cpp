/*
 * Pins down the contract shared by the stats of the three stations: value, bonus, value some
 * levels ahead, and the answer at the end of the table. A stat reads its level's table row,
 * multiplies in the shared factors and, while a manager's skill is set, the manager and laboratory
 * factors. Derived stats such as a digger's turn are computed from other stats and take over their
 * bonuses. Many tests walk the DoubleStats list, so a new stat added there is covered by the
 * common rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProductionTables.h"
#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"

namespace dv::test {
namespace {

// One shaft (tier 1), the elevator and the warehouse over the fake tables.
class StatValueTest : public ModelTest {
protected:
    // Members are initialised in declaration order: the tables and the factors must stay above the
    // models, whose initialisers use them.
    ProductionTables t;
    StatsIncreaseModel factors;
    CorridorModel corridor{1, factors, t.data->Corridor, t.data->Corridor, t.data->CorridorEffects};
    ElevatorModel elevator{factors, t.data->Elevator, t.data->ElevatorEffects};
    GroundModel ground{factors, t.data->Warehouse, t.data->Warehouse, t.data->WarehouseEffects};

    struct NamedStat {
        std::string name;
        const AbstractStatValue<double>* stat;
        // Costs need their own expectation, because their MaxValue is what is left to pay and not
        // the value at the last level.
        bool isCost;
        int maxLevel;
    };

    // The pointers lead into the fixture's models and are valid only as long as those live. The
    // stats are not copies, so they follow later level and skill changes. Worker counts are not in
    // the list and are checked separately.
    std::vector<NamedStat> DoubleStats() {
        const auto& w = corridor.Worker();
        const auto& g = ground.Worker();
        return {
            {"shaft capacity", &w.CapacityStat(), false, 800},
            {"shaft gain", &w.GainPerSecondStat(), false, 800},
            {"shaft walk", &w.WalkingSpeedPerSecondStat(), false, 800},
            {"shaft one way", &w.SecondsOneWayStat(), false, 800},
            {"shaft till full", &w.SecondsTillCapacityReachedStat(), false, 800},
            {"shaft one turn", &w.SecondsOneTurnStat(), false, 800},
            {"shaft gain (station)", &corridor.GainPerSecondStat(), false, 800},
            {"shaft capacity (station)", &corridor.CapacityStat(), false, 800},
            {"shaft walk (station)", &corridor.WalkingSpeedStat(), false, 800},
            {"shaft ore per second", &corridor.CompleteDollarPerSecondStat(), false, 800},
            {"shaft cost", &corridor.CorridorUpgradeCostStat(), true, 800},
            {"elevator capacity", &elevator.CapacityStat(), false, 2400},
            {"elevator loading", &elevator.LoadingPerSecondStat(), false, 2400},
            {"elevator speed", &elevator.SpeedStat(), false, 2400},
            {"elevator transport", &elevator.TransportingPerSecondStat(), false, 2400},
            {"elevator cost", &elevator.UpgradeCostStat(), true, 2400},
            {"warehouse walk", &g.WalkingSpeedPerSecondStat(), false, 2400},
            {"warehouse loading", &g.LoadingPerSecondStat(), false, 2400},
            {"warehouse capacity", &g.CapacityStat(), false, 2400},
            {"warehouse one way", &g.SecondsOneWayStat(), false, 2400},
            {"warehouse transporter", &g.TransportingPerSecondStat(), false, 2400},
            {"warehouse capacity (station)", &ground.CapacityStat(), false, 2400},
            {"warehouse loading (station)", &ground.LoadingPerSecondStat(), false, 2400},
            {"warehouse walk (station)", &ground.WalkingSpeedStat(), false, 2400},
            {"warehouse transport", &ground.TransportingPerSecondStat(), false, 2400},
            {"warehouse cost", &ground.UpgradeCostStat(), true, 2400},
        };
    }

    // Shafts have 800 levels while the elevator and warehouse have 2400, hence two arguments.
    void SetAllLevels(int corridorLevel, int stationLevel) {
        corridor.SetLevel(corridorLevel);
        elevator.SetLevel(stationLevel);
        ground.SetLevel(stationLevel);
    }
};

TEST_F(StatValueTest, WithoutActiveManagerNoStatHasABonusEvenWithLaboratoryFactors) {
    ManagerSkillEffects::Instance().Corridor.GainPerSecondSkillFactor = 1.1;
    ManagerSkillEffects::Instance().Elevator.CapacitySkillFactor = 1.3;
    ManagerSkillEffects::Instance().Ground.UpgradeCostSkillFactor = 0.7;
    ManagerSkillEffects::Instance().Corridor.UpgradeCostSkillFactor = 0.7;
    SetAllLevels(7, 7);
    for (const auto& s : DoubleStats()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.stat->Value(), s.stat->ValueWithoutBonus());
        EXPECT_EQ(s.stat->BonusValue(), 0.0);
        EXPECT_FALSE(s.stat->HasBonusValue());
    }
    // From level 7 the next two levels cost C(8) + C(9) = 400 + 500. The laboratory factor 0.7 is
    // left out because no manager reduces the cost; with it the sum would be 630.
    EXPECT_EQ(corridor.CorridorUpgradeCostStat().ValueAtNextLevel(2), 400.0 + 500.0);
}

TEST_F(StatValueTest, BonusedStatMultipliesManagerAndLaboratoryFactors) {
    // B = 10 at level 1, F = 2, S = 1.1.
    ManagerSkillEffects::Instance().Corridor.GainPerSecondSkillFactor = 1.1;
    corridor.SetBonusContainer(static_cast<int>(ManagerEffect::CorridorWorkerGainMultiplier), GainManager);
    const auto& gain = corridor.Worker().GainPerSecondStat();
    // The value splits into three parts: table 10, manager 10 × 1.1 × (2 - 1) = 11, and laboratory
    // 10 × (1.1 - 1) = 1, which add up to 22.
    EXPECT_DOUBLE_EQ(gain.BonusValue(), 11.0);
    EXPECT_DOUBLE_EQ(gain.ManagerSkillEffectBonusValue(), 1.0);
    EXPECT_DOUBLE_EQ(gain.Value(), 22.0);
    EXPECT_EQ(gain.ValueWithoutBonus(), 10.0);
    EXPECT_TRUE(gain.HasBonusValue());
    // The level ahead keeps today's bonus on the future table value (B(2) = 20).
    EXPECT_DOUBLE_EQ(gain.ValueAtNextLevel(1), 44.0);
    EXPECT_DOUBLE_EQ(gain.NextBonusValue(), 22.0);
    // Capacity is never boosted by a shaft manager.
    EXPECT_FALSE(corridor.Worker().CapacityStat().HasBonusValue());
}

TEST_F(StatValueTest, CostStatSumsLevelsAheadAndAppliesLaboratoryOnlyWithReduction) {
    // C(5) = 100, C(6) = 200.
    corridor.SetLevel(4);
    ManagerSkillEffects::Instance().Corridor.UpgradeCostSkillFactor = 0.9;
    const auto& cost = corridor.CorridorUpgradeCostStat();
    // A cost ahead is the sum of the levels bought, not the price of the last one: 100 + 200 =
    // 300. Zero levels cost 0.
    EXPECT_EQ(cost.ValueAtNextLevel(2), 300.0);
    EXPECT_EQ(cost.ValueAtNextLevel(0), 0.0);

    corridor.SetBonusContainer(static_cast<int>(ManagerEffect::CorridorUpgradeCostReduction),
                               CorridorCostManager);
    // With the reduction running both factors apply: 300 × 0.8 × 0.9 = 216. The current price is
    // C(4) = 40, which becomes 28.8.
    EXPECT_DOUBLE_EQ(cost.ValueAtNextLevel(2), 216.0);
    EXPECT_DOUBLE_EQ(cost.Value(), 40.0 * 0.72);
    // A cheaper price is a negative bonus, and HasBonusValue must still report it.
    EXPECT_LT(cost.BonusValue(), 0.0);
    EXPECT_DOUBLE_EQ(cost.ValueWithoutBonus() + cost.BonusValue() + cost.ManagerSkillEffectBonusValue(),
                     cost.Value());
    EXPECT_TRUE(cost.HasBonusValue());

    corridor.ResetBonusContainer();
    EXPECT_EQ(cost.ValueAtNextLevel(2), 300.0);
}

TEST_F(StatValueTest, AtMaxLevelEveryStatAnswersMinusOneAhead) {
    SetAllLevels(800, 2400);
    // The doubling skill is set on purpose: the marker -1 must come back as it is and not
    // multiplied to -2.
    corridor.SetBonusContainer(static_cast<int>(ManagerEffect::CorridorWorkerGainMultiplier), GainManager);
    for (const auto& s : DoubleStats()) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(s.stat->IsMaxValue());
        EXPECT_EQ(s.stat->NextValue(), -1.0);
        EXPECT_EQ(s.stat->ValueAtNextLevel(1), -1.0);
        // Nothing is left to pay at the last level, so the cost maximum is 0, while other stats
        // are already at their maximum.
        EXPECT_EQ(s.stat->MaxValue(), s.isCost ? 0.0 : s.stat->Value());
    }
    EXPECT_EQ(corridor.Worker().GainPerSecondStat().NextBonusValue(), -1.0);
    EXPECT_EQ(corridor.CorridorUpgradeCostStat().NextBonusValue(), -1.0);
    EXPECT_EQ(elevator.UpgradeCost(), -1.0);
    EXPECT_EQ(corridor.NumberOfWorkersStat().NextValue(), -1);
    EXPECT_EQ(corridor.NumberOfWorkersStat().MaxValue(), corridor.NumberOfWorkersStat().Value());
}

TEST_F(StatValueTest, OneLevelPastMaxIsMinusOneFromAnyLevel) {
    SetAllLevels(5, 5);
    for (const auto& s : DoubleStats()) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(s.stat->IsMaxValue());
        // For a shaft, 796 levels ahead of level 5 is 801, one past the table; 795 ahead is 800
        // and still has a row.
        EXPECT_EQ(s.stat->ValueAtNextLevel(s.maxLevel - 5 + 1), -1.0);
        EXPECT_NE(s.stat->ValueAtNextLevel(s.maxLevel - 5), -1.0);
        if (!s.isCost) {
            EXPECT_EQ(s.stat->MaxValue(), s.stat->ValueAtNextLevel(s.maxLevel - 5));
        }
    }
    EXPECT_EQ(ground.NumberOfWorkersStat().ValueAtNextLevel(2400 - 5 + 1), -1);
}

TEST_F(StatValueTest, DerivedStatsShowABonusAsSoonAsAnInputHasOne) {
    struct Case {
        const char* name;
        ManagerEffect effect;
        int managerId;
        // The flags follow the inputs: walking speed changes the way, gain changes the filling,
        // and both reach the whole turn and the ore rate. A price reduction reaches none of them.
        bool oneWay, tillFull, oneTurn, orePerSecond;
    };
    const Case cases[] = {
        {"walking", ManagerEffect::CorridorWorkerWalkingSpeedMultiplier, WalkManager, true, false, true,
         true},
        {"gain", ManagerEffect::CorridorWorkerGainMultiplier, GainManager, false, true, true, true},
        {"cost", ManagerEffect::CorridorUpgradeCostReduction, CorridorCostManager, false, false, false,
         false},
    };
    const auto& w = corridor.Worker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        corridor.SetBonusContainer(static_cast<int>(c.effect), c.managerId);
        EXPECT_EQ(w.SecondsOneWayStat().HasBonusValue(), c.oneWay);
        EXPECT_EQ(w.SecondsTillCapacityReachedStat().HasBonusValue(), c.tillFull);
        EXPECT_EQ(w.SecondsOneTurnStat().HasBonusValue(), c.oneTurn);
        EXPECT_EQ(corridor.CompleteDollarPerSecondStat().HasBonusValue(), c.orePerSecond);
        // For a derived stat the bonus is the plain difference, negative when a time gets shorter.
        // At level 1 the turn takes 4 s; doubled gain cuts the digging from 2 s to 1 s, so the
        // turn is 3 s and the bonus -1.
        EXPECT_EQ(w.SecondsOneTurnStat().BonusValue(),
                  w.SecondsOneTurnStat().Value() - w.SecondsOneTurnStat().ValueWithoutBonus());
        // Clearing the skill lets the next case start from a shaft without a bonus.
        corridor.ResetBonusContainer();
    }
}

TEST_F(StatValueTest, StatsFollowLevelAndContainerWithoutCaching) {
    // The same reference is used throughout, so each later read must pick up the new level, skill
    // or factor by itself.
    const auto& ore = corridor.CompleteDollarPerSecondStat();
    const double atOne = ore.Value();
    corridor.SetLevel(2);
    EXPECT_NE(ore.Value(), atOne);
    EXPECT_EQ(ore.Value(), ore.ValueWithoutBonus());
    corridor.SetBonusContainer(static_cast<int>(ManagerEffect::CorridorWorkerGainMultiplier), GainManager);
    EXPECT_GT(ore.Value(), ore.ValueWithoutBonus());
    factors.CorridorWorkerIncreaseFactor = 3;
    // Table capacity at level 2 is 20 × 1 × 2 = 40, and the factor changed just above makes it
    // 120. The running gain skill does not touch it.
    EXPECT_DOUBLE_EQ(corridor.Worker().CapacityStat().Value(), 3 * 20.0 * 2);
}

}  // namespace
}  // namespace dv::test
