/*
 * Exercises a whole mine built from a record and the small tables: which shaft models appear, how
 * saved levels and managers are taken over, and how the idle rate is worked out. Tests fill the
 * record first and construct the model afterwards, since levels and the mine factor are taken at
 * construction. The rate then runs through the shaft, elevator and warehouse stages, and the
 * slowest one sets it. UpdateIdleCash both returns the result and stores it in the record.
 */
#include <gtest/gtest.h>

#include "ProductionTables.h"
#include "model/MineModel.h"

namespace dv::test {
namespace {

class MineModelTest : public ModelTest {
protected:
    ProductionTables t;
    FakeMineRecord record;

    // Every station of the record managed, at the given levels.
    void ManageAll(std::vector<int> levels) {
        record.corridorLevel = levels;
        record.elevatorManager = record.groundManager = true;
        record.managedTiers.clear();
        // Tiers count from 1 while the levels vector is indexed from 0, so {10, 20} manages tiers
        // 1 and 2.
        for (int tier = 1; tier <= static_cast<int>(levels.size()); ++tier)
            record.managedTiers.push_back(tier);
    }
};

TEST_F(MineModelTest, BuildsAModelForEveryListedShaft) {
    record.corridorLevel = {5, 3, 0};
    record.managedTiers = {1, 3};
    MineModel mine(0, record, *t.data);
    EXPECT_EQ(mine.NumberActiveCorridor(), 2);
    // The third shaft is listed at level 0: it gets a model but is not active, so 3 models stand
    // against 2 active shafts.
    ASSERT_EQ(mine.CorridorModels().size(), 3u);
    EXPECT_EQ(mine.GetCorridorModel(1).Level(), 5);
    EXPECT_TRUE(mine.GetCorridorModel(1).IsManagerActive());
    EXPECT_EQ(mine.GetCorridorModel(2).Level(), 3);
    EXPECT_FALSE(mine.GetCorridorModel(2).IsManagerActive());
    // Not bought: level 1 and no manager, whatever the assignments say.
    EXPECT_EQ(mine.GetCorridorModel(3).Level(), 1);
    EXPECT_FALSE(mine.GetCorridorModel(3).IsManagerActive());
    EXPECT_EQ(mine.Elevator().Level(), 1);
    EXPECT_EQ(mine.Ground().Level(), 1);
    // The elevator serves the bought shafts before the scene exists.
    EXPECT_EQ(mine.Elevator().CorridorCount(), 2);
}

TEST_F(MineModelTest, SavedLevelsOutsideTheTablesAreClamped) {
    record.corridorLevel = {900, -4, 800};
    record.elevatorLevel = 5000;
    record.groundLevel = -1;
    MineModel mine(0, record, *t.data);
    // Shaft tables end at 800 and elevator tables at 2400, so 900 becomes 800, -4 becomes 1 and
    // 5000 becomes 2400.
    EXPECT_EQ(mine.GetCorridorModel(1).Level(), 800);
    EXPECT_TRUE(mine.GetCorridorModel(1).IsMaxLevel());
    EXPECT_EQ(mine.GetCorridorModel(2).Level(), 1);
    EXPECT_EQ(mine.Elevator().Level(), 2400);
    EXPECT_EQ(mine.Ground().Level(), 1);
    // -1 marks "no next level"; with nothing left to buy, even 1e300 cash affords 0 levels.
    EXPECT_EQ(mine.Elevator().UpgradeCost(), -1.0);
    EXPECT_EQ(mine.GetCorridorModel(1).GetMaxAffordableNumbersOfLevelsToUpgrade(1e300), 0);
}

TEST_F(MineModelTest, IdleRateIsATenthOfTheSlowestManagedStage) {
    struct Case {
        const char* name;
        bool elevatorManager, groundManager;
        std::vector<int> managedTiers;
        int elevatorLevel, groundLevel;
    };
    const Case cases[] = {
        {"all managed, warehouse slowest", true, true, {1, 2}, 30, 1},
        {"all managed, shafts slowest", true, true, {1, 2}, 2000, 2000},
        {"one shaft unmanaged", true, true, {2}, 2000, 2000},
        {"no warehouse manager", true, false, {1, 2}, 30, 30},
        {"no elevator manager", false, true, {1, 2}, 30, 30},
        {"no shaft manager", true, true, {}, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is shared by the cases, so each one writes its inputs again.
        record.corridorLevel = {10, 20};
        record.elevatorManager = c.elevatorManager;
        record.groundManager = c.groundManager;
        record.managedTiers = c.managedTiers;
        record.elevatorLevel = c.elevatorLevel;
        record.groundLevel = c.groundLevel;
        MineModel mine(0, record, *t.data);
        double shafts = 0;
        for (int tier : c.managedTiers)
            shafts += CalculateCorridorCompleteGainPerSecond(mine.GetCorridorModel(tier), 0);
        const double lift = c.elevatorManager ? mine.ElevatorCalculator().GetPossibleTotalExtration() : 0.0;
        const double store = c.groundManager ? mine.GroundCalculator().GetPossibleTotalExtration() : 0.0;
        // A stage without a manager counts as 0 and pulls the minimum to 0. In the first case the
        // warehouse at level 1 moves 25 per second, less than the other stages, so the idle rate
        // is 2.5.
        const double expected = std::min({shafts, lift, store}) * 0.1;
        EXPECT_EQ(mine.UpdateIdleCash(), expected);
        // A zero must be stored too: the fourth case has to overwrite the positive rate left by
        // the third.
        EXPECT_EQ(record.idleCash, expected);
        EXPECT_EQ(record.idleCash > 0, !c.managedTiers.empty() && c.elevatorManager && c.groundManager);
    }
}

TEST_F(MineModelTest, IdleRateIgnoresRunningSkillsAndFollowsManagerChanges) {
    ManageAll({10, 20});
    MineModel mine(0, record, *t.data);
    const double before = mine.UpdateIdleCash();
    ASSERT_GT(before, 0.0);
    mine.GetCorridorModel(1).SetBonusContainer(static_cast<int>(ManagerEffect::CorridorWorkerGainMultiplier),
                                               GainManager);
    mine.Ground().SetBonusContainer(static_cast<int>(ManagerEffect::GroundWorkerCapacityMultiplier),
                                    GroundCapacityManager);
    EXPECT_EQ(mine.UpdateIdleCash(), before);
    // The record still lists a warehouse manager here, so the rate follows the model's own flag
    // and not the saved one.
    mine.Ground().SetManagerActive(false);
    EXPECT_EQ(mine.UpdateIdleCash(), 0.0);
}

TEST_F(MineModelTest, MineFactorScalesEveryStageLinearly) {
    // Factor(m, p) = 1 + m + p in the fake table.
    ManageAll({10, 20});
    MineModel base(0, record, *t.data);
    const double baseIdle = base.UpdateIdleCash();
    EXPECT_EQ(base.GetStatsIncreaseModel().PrestigeIncreaseFactor, 1.0);

    // The base model keeps the factor 1 it was built with, although it shares this record. The new
    // model gets 1 + 1 + 2 = 4.
    record.mineIndex = 1;
    record.prestigeCount = 2;
    MineModel prestiged(0, record, *t.data);
    EXPECT_EQ(prestiged.GetStatsIncreaseModel().PrestigeIncreaseFactor, 4.0);
    EXPECT_DOUBLE_EQ(prestiged.UpdateIdleCash(), 4 * baseIdle);
    // Times do not change with the factor, only amounts.
    EXPECT_EQ(prestiged.GetCorridorModel(1).Worker().SecondsTillCapacityReachedStat().Value(),
              base.GetCorridorModel(1).Worker().SecondsTillCapacityReachedStat().Value());
    // The game's stat update multiplies in the other factors, after putting them back to 1.
    StatsIncreaseModel& factors = prestiged.GetStatsIncreaseModel();
    factors.CorridorWorkerIncreaseFactor = 2;
    // Prestige 4 times worker factor 2 gives 8: the base capacity 20 × 1 × 10 = 200 becomes 1600.
    EXPECT_EQ(prestiged.GetCorridorModel(1).CapacityStat().Value(),
              8 * base.GetCorridorModel(1).CapacityStat().Value());
    factors.MineSkillIncreaseFactor = factors.MineCollectibleIncreaseFactor = 3;
    // The reset puts the worker, skill and collectible factors back to 1 but keeps the prestige
    // factor, so both totals are 4 again.
    factors.ResetRecomputedFactors();
    EXPECT_EQ(factors.CorridorTotalFactor(), 4.0);
    EXPECT_EQ(factors.ElevatorTotalFactor(), 4.0);
}

}  // namespace
}  // namespace dv::test
