// The skill-point shop's prices and its "MAX" rule.
#include <gtest/gtest.h>

#include <cmath>

#include "progression/skillshop/SkillShopPrice.h"

namespace dv::test {
namespace {

// Checks the price functions and the maximum rule as plain calls, with no game booted. A cash
// price is 8.47e15 times 1.7 for each point already bought for cash, plus an optional offset, and
// the price of ten is the sum of ten such steps. Cash prices are compared within a relative
// tolerance, because repeated multiplication and std::pow can round differently.
TEST(SkillShopPrice, CashPricesGrowWithEveryPointBoughtForCash) {
    struct Case {
        int bought;
        int next;
        double price;
    };
    const Case cases[] = {
        {0, 0, 8.47e15},
        {1, 0, 8.47e15 * 1.7},
        {0, 1, 8.47e15 * 1.7},
        {2, 0, 8.47e15 * 1.7 * 1.7},
        {10, 0, 8.47e15 * std::pow(1.7, 10)},
        // A damaged save's negative count is no discount.
        {-5, 0, 8.47e15},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(NextSkillPointCost(c.bought, c.next), c.price, c.price * 1e-12)
            << c.bought << "+" << c.next;
}

TEST(SkillShopPrice, TenAtOnceCostTheNextTenPrices) {
    for (int bought : {0, 1, 7, 30}) {
        double sum = 0;
        for (int i = 0; i < 10; ++i) sum += 8.47e15 * std::pow(1.7, bought + i);
        EXPECT_NEAR(Next10SkillPointCost(bought), sum, sum * 1e-12) << bought;
    }
    // A literal that doesn't share the loop's formula: 8.47e15 * (1.7^10 - 1) / 0.7 is about
    // 2.42725e18.
    EXPECT_NEAR(Next10SkillPointCost(0), 2.42725e18, 0.00001e18);
    // Buying never makes the next price fall.
    for (int b = 0; b < 40; ++b) EXPECT_LT(NextSkillPointCost(b), NextSkillPointCost(b + 1));
}

TEST(SkillShopPrice, SuperCashPricesAreFixed) {
    EXPECT_EQ(SuperCashSkillPointCost(false), 200);
    EXPECT_EQ(SuperCashSkillPointCost(true), 2000);
}

TEST(SkillShopPrice, MaxWhenThePointsEverReceivedWouldPassThePathMaximum) {
    struct Case {
        int networth, count, max;
        bool isMax;
    };
    // Reaching the maximum exactly is allowed: 90 + 10 = 100 still sells, 91 + 10 = 101 does not.
    const Case cases[] = {
        {0, 10, 100, false}, {90, 10, 100, false}, {91, 10, 100, true}, {91, 1, 100, false},
        {99, 1, 100, false}, {100, 1, 100, true},  {0, 1, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMaxSkillPoint(c.networth, c.count, c.max), c.isMax) << c.networth << "+" << c.count;
}

}  // namespace
}  // namespace dv::test
