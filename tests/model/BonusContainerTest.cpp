/*
 * Checks how station factors are built from two sources: the running manager's effect, looked up
 * in a production table, and the laboratory's percentages, held in one shared ManagerSkillEffects
 * object. A bonus container takes an effect id, a manager id and a table, and answers 1.0 for a
 * factor its effect does not touch. Its Total getters multiply that answer by the shared
 * laboratory factor. Because the shared object outlives a single container, the tests write to it
 * first and then read through the containers.
 */
#include <gtest/gtest.h>

#include "ProductionTables.h"
#include "model/CorridorBonusContainer.h"
#include "model/ElevatorBonusContainer.h"
#include "model/GroundBonusContainer.h"

namespace dv::test {
namespace {

class BonusContainerTest : public ModelTest {
protected:
    ProductionTables t;
};

// SetFromPercentage turns 20 into 1.2 for a boost and into 0.8 for a cost reduction, so the sign
// of the change depends on the effect. The table points straight at the shared fields, which lets
// one loop check the target and all its neighbours.
TEST_F(BonusContainerTest, LaboratoryPercentagesLandOnTheirFactorAndResetPutsAllBack) {
    struct Case {
        ManagerEffect effect;
        double* factor;
        double expected;  // for 20 %
    };
    auto& skills = ManagerSkillEffects::Instance();
    const Case cases[] = {
        {ManagerEffect::GroundWalkingSpeedBoost, &skills.Ground.WalkingSpeedSkillFactor, 1.2},
        {ManagerEffect::GroundUpgradeCostReduction, &skills.Ground.UpgradeCostSkillFactor, 0.8},
        {ManagerEffect::GroundLoadingSpeedPerSecondMultiplier, &skills.Ground.LoadingPerSecondSkillFactor,
         1.2},
        {ManagerEffect::GroundWorkerCapacityMultiplier, &skills.Ground.CapacitySkillFactor, 1.2},
        {ManagerEffect::CorridorWorkerGainMultiplier, &skills.Corridor.GainPerSecondSkillFactor, 1.2},
        {ManagerEffect::CorridorWorkerWalkingSpeedMultiplier, &skills.Corridor.WalkingSpeedSkillFactor, 1.2},
        {ManagerEffect::CorridorUpgradeCostReduction, &skills.Corridor.UpgradeCostSkillFactor, 0.8},
        {ManagerEffect::ElevatorTiersPerSecondsMultiplier, &skills.Elevator.TiersPerSecondsSkillFactor, 1.2},
        {ManagerEffect::ElevatorCapacityMultiplier, &skills.Elevator.CapacitySkillFactor, 1.2},
        {ManagerEffect::ElevatorLoadingSpeedPerSecondMultiplier, &skills.Elevator.LoadingPerSecondSkillFactor,
         1.2},
        {ManagerEffect::ElevatorUpgradeCostReduction, &skills.Elevator.UpgradeCostSkillFactor, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        skills.SetFromPercentage(c.effect, 20);
        EXPECT_DOUBLE_EQ(*c.factor, c.expected);
        // No other factor moved.
        int moved = 0;
        // Counting works only if each row points at a different field and all of them start at
        // exactly 1.0. A row repeating a factor would count it twice, and a value left over from
        // an earlier round would raise the count as well.
        for (const Case& other : cases) moved += *other.factor != 1.0;
        EXPECT_EQ(moved, 1);
        skills.Reset();
        EXPECT_EQ(*c.factor, 1.0);
    }
    // Income effects touch no station factor.
    skills.SetFromPercentage(static_cast<ManagerEffect>(2), 50);
    // Had the 50 % reached one of these fields, it would no longer be exactly 1.0.
    for (const Case& c : cases) EXPECT_EQ(*c.factor, 1.0);
}

TEST_F(BonusContainerTest, FactorsComeFromTheManagerOfTheActiveEffectOnly) {
    const int gain = static_cast<int>(ManagerEffect::CorridorWorkerGainMultiplier);
    const CorridorBonusContainer corridor(gain, GainManager, &t.data->CorridorEffects);
    EXPECT_EQ(corridor.GainPerSecondFactor(), 2.0);
    EXPECT_EQ(corridor.WalkingSpeedFactor(), 1.0);
    EXPECT_EQ(corridor.UpgradeCostFactor(), 1.0);
    EXPECT_EQ(corridor.CapacityFactor(), 1.0);

    // Manager rows are stored in reverse id order: id 21's strength is its own.
    const CorridorBonusContainer cost(static_cast<int>(ManagerEffect::CorridorUpgradeCostReduction),
                                      CorridorCostManager, &t.data->CorridorEffects);
    EXPECT_EQ(cost.UpgradeCostFactor(), 0.8);

    // A manager the table does not hold has no effect.
    const CorridorBonusContainer unknown(gain, 99, &t.data->CorridorEffects);
    // The effect id is the valid one used above, so only the manager lookup misses. The fallback
    // has to be 1.0 and not 0, since the factor is multiplied into the total.
    EXPECT_EQ(unknown.GainPerSecondFactor(), 1.0);

    const GroundBonusContainer ground(static_cast<int>(ManagerEffect::GroundWorkerCapacityMultiplier),
                                      GroundCapacityManager, &t.data->WarehouseEffects);
    EXPECT_EQ(ground.CapacityFactor(), 2.0);
    EXPECT_EQ(ground.LoadingPerSecondFactor(), 1.0);
    const ElevatorBonusContainer elevator(static_cast<int>(ManagerEffect::ElevatorTiersPerSecondsMultiplier),
                                          ElevatorSpeedManager, &t.data->ElevatorEffects);
    EXPECT_EQ(elevator.TiersPerSecondFactor(), 1.5);
    EXPECT_EQ(elevator.CapacityFactor(), 1.0);
}

// Empty holds no manager, so its own factors stay at 1.0 and each total equals the laboratory
// factor alone, for example 1.0 × 0.9 = 0.9.
TEST_F(BonusContainerTest, TotalFactorsMultiplyTheLaboratoryFactorUnconditionally) {
    auto& skills = ManagerSkillEffects::Instance();
    skills.Corridor.UpgradeCostSkillFactor = 0.9;
    skills.Elevator.CapacitySkillFactor = 1.25;
    skills.Ground.WalkingSpeedSkillFactor = 1.5;
    EXPECT_EQ(CorridorBonusContainer::Empty.UpgradeCostFactor(), 1.0);
    EXPECT_EQ(CorridorBonusContainer::Empty.TotalUpgradeCostFactor(), 0.9);
    EXPECT_EQ(ElevatorBonusContainer::Empty.TotalCapacityFactor(), 1.25);
    EXPECT_EQ(GroundBonusContainer::Empty.TotalWalkingSpeedFactor(), 1.5);
    EXPECT_EQ(GroundBonusContainer::Empty.EffectID(), -1);
    EXPECT_EQ(GroundBonusContainer::Empty.ManagerID(), -1);

    const CorridorBonusContainer cost(static_cast<int>(ManagerEffect::CorridorUpgradeCostReduction),
                                      CorridorCostManager, &t.data->CorridorEffects);
    // The manager's 0.8 times the laboratory's 0.9. The product is rounded in binary, hence the
    // tolerant comparison here and exact ones above.
    EXPECT_DOUBLE_EQ(cost.TotalUpgradeCostFactor(), 0.72);
}

}  // namespace
}  // namespace dv::test
