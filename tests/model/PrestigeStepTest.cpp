// The next prestige of a mine off small mine-factor rows: the laboratory's
// reduction up to and past a hundred percent, the last row, a mine number with
// a single row and one the table lacks.
#include "model/PrestigeStep.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

DataTables Rows() {
    DataTables t;
    t.MineFactorsEntity.Params = {
        {0, 0, 0, 1, 0},
        {1, 0, 1000, 2, 10},
        {2, 0, 8000, 4, 20},
        // Mine number 1 has its purchase row only: it can never prestige.
        {0, 1, 500, 3, 0},
    };
    t.BuildIndexes();
    return t;
}

TEST(PrestigeStep, TheReductionNeverTakesTheCostBelowNothing) {
    const DataTables t = Rows();
    struct Case {
        double reduction;
        double cost;
    };
    const Case cases[] = {{0, 1000}, {25, 750}, {50, 500}, {100, 0}, {150, 0}, {1e9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reduction);
        const auto step = NextPrestigeStep(t.MineFactorsEntityParams, 0, 0, c.reduction);
        ASSERT_TRUE(step);
        EXPECT_DOUBLE_EQ(step->cost, c.cost);
        EXPECT_GE(step->cost, 0);
        EXPECT_DOUBLE_EQ(step->fullCost, 1000);
        EXPECT_EQ(step->nextCount, 1);
        EXPECT_DOUBLE_EQ(step->factor, 2);
        EXPECT_DOUBLE_EQ(step->superCash, 10);
    }
}

TEST(PrestigeStep, NoStepPastTheLastRowOrWithoutRows) {
    const DataTables t = Rows();
    struct Case {
        const char* name;
        int mine, count;
        bool exists;
    };
    const Case cases[] = {
        {"first prestige", 0, 0, true},
        {"second prestige", 0, 1, true},
        {"at the last row", 0, 2, false},
        {"past the last row", 0, 7, false},
        {"a single row", 1, 0, false},
        {"no rows", 3, 0, false},
        {"a damaged negative count", 0, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextPrestigeStep(t.MineFactorsEntityParams, c.mine, c.count, 0).has_value(), c.exists)
            << c.name;
    EXPECT_DOUBLE_EQ(NextPrestigeStep(t.MineFactorsEntityParams, 0, 1, 50)->cost, 4000);
}

TEST(PrestigeStep, APurchasePriceIsTheFirstRowsCost) {
    const DataTables t = Rows();
    EXPECT_EQ(MinePurchasePrice(t.MineFactorsEntityParams, 1), 500);
    EXPECT_EQ(MinePurchasePrice(t.MineFactorsEntityParams, 0), 0);
    EXPECT_FALSE(MinePurchasePrice(t.MineFactorsEntityParams, 4));
}

}  // namespace
}  // namespace dv
