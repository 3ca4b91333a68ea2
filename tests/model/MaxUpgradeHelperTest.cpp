/*
 * Checks how many levels a given amount of cash buys, and the offers built from that answer. The
 * models sum the prices of the next levels from a production table, reduced while a cost manager
 * is set, and the helper returns the largest count whose sum fits the cash. MakeUpgradeOffer then
 * turns a chosen factor into a count, a price and a yes or no. The tests compare the helper with
 * ValueAtNextLevel, the price of the next n levels, so the two must agree to the last bit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ProductionTables.h"
#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/UpgradeFactor.h"

namespace dv::test {
namespace {

class MaxUpgradeHelperTest : public ModelTest {
protected:
    // The tables and factors must be declared before the corridor, because members are built in
    // declaration order and its initialiser uses both.
    ProductionTables t;
    StatsIncreaseModel factors;
    // Tier 1: C(2..4) = 10, 20, 40, C(5) = 100.
    CorridorModel corridor{1, factors, t.data->Corridor, t.data->Corridor, t.data->CorridorEffects};
};

TEST_F(MaxUpgradeHelperTest, AffordableLevelsWithAndWithoutCostReduction) {
    struct Case {
        bool reduction;
        // Cash equal to the price is enough: 70 buys 10 + 20 + 40. From level 1, unlimited cash
        // stops at 799 levels, which ends at the maximum of 800.
        double cash;
        int levels;
    };
    // With the reduction K = 0.8 × 0.9 = 0.72: 30 × 0.72 = 21.6 fits 50, 70 × 0.72 = 50.4 does not.
    const Case cases[] = {{false, 35, 2},  {false, 70, 3},     {false, 9, 0}, {false, 0, 0},
                          {false, -5, 0},  {true, 50, 2},      {true, 51, 3}, {true, 7.1, 0},
                          {true, 7.21, 1}, {false, 1e300, 799}};
    // The 0.9 is set for all rows but counts only together with the cost manager. The row with
    // cash 9 shows it: 10 × 0.9 would be affordable, yet 0 levels are expected.
    ManagerSkillEffects::Instance().Corridor.UpgradeCostSkillFactor = 0.9;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cash << (c.reduction ? " with reduction" : ""));
        if (c.reduction) {
            corridor.SetBonusContainer(static_cast<int>(ManagerEffect::CorridorUpgradeCostReduction),
                                       CorridorCostManager);
        } else {
            // One corridor serves all rows, so a row without reduction has to clear the manager an
            // earlier row may have set.
            corridor.ResetBonusContainer();
        }
        const int levels = corridor.GetMaxAffordableNumbersOfLevelsToUpgrade(c.cash);
        EXPECT_EQ(levels, c.levels);
        // Zero levels cost 0, so negative cash is raised to 0 before the comparison.
        EXPECT_LE(corridor.CorridorUpgradeCostStat().ValueAtNextLevel(levels), std::max(c.cash, 0.0));
    }
}

TEST_F(MaxUpgradeHelperTest, AtMaxNothingIsAffordable) {
    corridor.SetLevel(800);
    EXPECT_EQ(corridor.GetMaxAffordableNumbersOfLevelsToUpgrade(1e300), 0);
}

// Cumulative sums round differently from the row-by-row price: with cash one
// ulp below the price of n levels, a prefix-sum answer can claim n levels that
// the purchase would then refuse. The answer must match what is charged.
TEST_F(MaxUpgradeHelperTest, AnswerAgreesWithThePriceChargedAtTheBoundary) {
    ProductionCurves curves;
    // Growth of 7 % per level gives prices that are not whole numbers, so the order of summing can
    // change the last bit. The whole-number costs of the fixture would not show this.
    curves.corridorCost = [](int, int level) { return 5.0 * std::pow(1.07, level - 1); };
    ProductionTables geometric(curves, 1);
    CorridorModel shaft{1, factors, geometric.data->Corridor, geometric.data->Corridor,
                        geometric.data->CorridorEffects};
    // The reduction comes second because it stays on the shaft once set.
    for (bool reduction : {false, true}) {
        if (reduction) {
            ManagerSkillEffects::Instance().Corridor.UpgradeCostSkillFactor = 0.9;
            shaft.SetBonusContainer(static_cast<int>(ManagerEffect::CorridorUpgradeCostReduction),
                                    CorridorCostManager);
        }
        for (int level = 1; level <= 60; ++level) {
            shaft.SetLevel(level);
            for (int n = 1; n <= 40; ++n) {
                const double price = shaft.CorridorUpgradeCostStat().ValueAtNextLevel(n);
                // The nearest double below the price must buy fewer than n levels, and the price
                // itself must buy n. The two assertions below state this without naming n: the
                // answer is affordable, and one more level is not.
                for (double cash : {std::nextafter(price, 0.0), price}) {
                    const int levels = shaft.GetMaxAffordableNumbersOfLevelsToUpgrade(cash);
                    ASSERT_LE(shaft.CorridorUpgradeCostStat().ValueAtNextLevel(levels), cash)
                        << "level " << level << " n " << n << " reduction " << reduction;
                    ASSERT_GT(shaft.CorridorUpgradeCostStat().ValueAtNextLevel(levels + 1), cash)
                        << "level " << level << " n " << n << " reduction " << reduction;
                }
            }
        }
    }
}

// Fixed factors are cut only by the level maximum, so X50 at 795 offers 5 levels, while X10 with
// too little cash still offers 10 at 2870. Max is cut by cash but offers at least one level until
// the maximum is reached.
TEST_F(MaxUpgradeHelperTest, UpgradeOffersNeverChargeTheBeyondMaxAnswer) {
    struct Case {
        int level;
        UpgradeFactor factor;
        double cash;
        int levels;
        double price;
        bool canBuy;
    };
    const Case cases[] = {
        {1, UpgradeFactor::X1, 100, 1, 10, true},
        {1, UpgradeFactor::X10, 100, 10, 10 + 20 + 40 + 100 * 28, false},
        {1, UpgradeFactor::Max, 70, 3, 70, true},
        // Too poor for one level: Max still shows the next one, not buyable.
        {1, UpgradeFactor::Max, 5, 1, 10, false},
        {795, UpgradeFactor::X50, 1e300, 5, 100.0 * (792 + 793 + 794 + 795 + 796), true},
        {800, UpgradeFactor::X1, 1e300, 0, 0, false},
        {800, UpgradeFactor::Max, 1e300, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " factor " << static_cast<int>(c.factor));
        corridor.SetLevel(c.level);
        const UpgradeOffer offer =
            MakeUpgradeOffer(corridor, corridor.CorridorUpgradeCostStat(), c.factor, c.cash);
        EXPECT_EQ(offer.levels, c.levels);
        EXPECT_EQ(offer.price, c.price);
        // At level 800 the price is 0 and the cash covers it, yet the offer must not be buyable,
        // so an offer of no levels has to be refused separately.
        EXPECT_EQ(offer.CanBuy(c.cash), c.canBuy);
        EXPECT_GE(offer.price, 0.0);
    }
}

TEST_F(MaxUpgradeHelperTest, ElevatorHelperFollowsItsCostManager) {
    // Elevator C(x) = 10x: from level 1, levels 2..4 cost 90.
    ElevatorModel elevator{factors, t.data->Elevator, t.data->ElevatorEffects};
    EXPECT_EQ(elevator.GetMaxAffordableNumbersOfLevelsToUpgrade(90), 3);
    elevator.SetBonusContainer(static_cast<int>(ManagerEffect::ElevatorUpgradeCostReduction),
                               ElevatorCostManager);
    // 0.8 × (20 + 30 + 40 + 50) = 112.
    EXPECT_EQ(elevator.GetMaxAffordableNumbersOfLevelsToUpgrade(112), 4);
    // Clearing the manager must bring the full price back: 112 covers 20 + 30 + 40 = 90 but not
    // the 140 for a fourth level.
    elevator.ResetBonusContainer();
    EXPECT_EQ(elevator.GetMaxAffordableNumbersOfLevelsToUpgrade(112), 3);
}

}  // namespace
}  // namespace dv::test
