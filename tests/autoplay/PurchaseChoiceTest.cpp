#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "autoplay/MineRates.h"
#include "autoplay/PurchaseChoice.h"
#include "model/MineModel.h"
#include "model/ProductionTables.h"

namespace dv {
namespace {

using K = Purchase::Kind;

class PurchaseChoiceTest : public test::ModelTest {
protected:
    std::unique_ptr<test::ProductionTables> tables = std::make_unique<test::ProductionTables>();
    test::FakeMineRecord record;

    MineModel Mine() { return MineModel(0, record, *tables->data); }

    static int Bought(const test::FakeMineRecord& r) {
        int n = 0;
        for (int level : r.corridorLevel) n += level > 0;
        return n;
    }

    // The record with the purchase made.
    test::FakeMineRecord After(const Purchase& p) const {
        test::FakeMineRecord r = record;
        switch (p.kind) {
            case K::ShaftLevel:
                ++r.corridorLevel[static_cast<size_t>(p.tier - 1)];
                break;
            case K::Elevator:
                ++r.elevatorLevel;
                break;
            case K::Warehouse:
                ++r.groundLevel;
                break;
            case K::NewShaft:
                r.corridorLevel.push_back(1);
                break;
            case K::None:
                break;
        }
        return r;
    }
};

TEST_F(PurchaseChoiceTest, WithoutShaftsOnlyTheFirstShaftIsOnSale) {
    record.elevatorLevel = record.groundLevel = 1;
    MineModel mine = Mine();
    const Purchase first = ChoosePurchase(mine, {0, false, true});
    EXPECT_EQ(first.kind, K::NewShaft);
    EXPECT_EQ(first.tier, 1);
    EXPECT_DOUBLE_EQ(first.price, mine.GetCorridorModel(1).CorridorUpgradeCostStat().Value());
    EXPECT_GT(first.gain, 0);
    EXPECT_EQ(ChoosePurchase(mine, {0, false, false}).kind, K::None);
}

TEST_F(PurchaseChoiceTest, HiddenStationsAreNeverChosen) {
    record.corridorLevel = {40, 30};
    record.elevatorLevel = record.groundLevel = 1;
    MineModel mine = Mine();
    const Purchase p = ChoosePurchase(mine, {2, false, false});
    EXPECT_NE(p.kind, K::Elevator);
    EXPECT_NE(p.kind, K::Warehouse);
}

// Whatever the mine looks like, the gain the choice promises is the income
// the mine has once it is bought (a bundle's first stage promises the bundle's),
// and no other single purchase on sale gains more for its price.
TEST_F(PurchaseChoiceTest, TheChoiceGainsWhatItPromisesAndNothingGainsMoreForItsPrice) {
    const struct {
        std::vector<int> shafts;
        int elevator, warehouse;
        bool newShaft;
    } cases[] = {
        {{1}, 1, 1, true},        {{5, 1}, 1, 1, true},          {{30, 20}, 2, 40, false},
        {{30, 20}, 40, 2, false}, {{60, 40, 10}, 20, 20, false}, {{3, 3, 3}, 100, 100, false},
    };
    for (const auto& c : cases) {
        record.corridorLevel = c.shafts;
        record.elevatorLevel = c.elevator;
        record.groundLevel = c.warehouse;
        SCOPED_TRACE(testing::Message() << "shafts " << c.shafts.size() << " elevator " << c.elevator
                                        << " warehouse " << c.warehouse);
        MineModel mine = Mine();
        const int n = Bought(record);
        const PurchaseOffer offer{n, true, c.newShaft};
        const Purchase p = ChoosePurchase(mine, offer);
        ASSERT_NE(p.kind, K::None);
        const double before = MineRates::Of(mine, n).Income();

        test::FakeMineRecord bought = After(p);
        MineModel afterMine(0, bought, *tables->data);
        const double after = MineRates::Of(afterMine, Bought(bought)).Income();
        if (p.gain > 0 && after - before < p.gain * (1 - 1e-9)) {
            // The first of a bundle: one more level of one or both of the other stages
            // (a shaft, the elevator, the warehouse) brings the income it promised.
            bool kept = false;
            for (int tier = 0; tier <= n && !kept; ++tier)
                for (int lift = 0; lift <= 1 && !kept; ++lift)
                    for (int store = 0; store <= 1 && !kept; ++store) {
                        test::FakeMineRecord r = bought;
                        if (tier > 0) ++r.corridorLevel[static_cast<size_t>(tier - 1)];
                        r.elevatorLevel += lift;
                        r.groundLevel += store;
                        MineModel m(0, r, *tables->data);
                        kept = std::abs(MineRates::Of(m, n).Income() - before - p.gain) <= p.gain * 1e-9;
                    }
            EXPECT_TRUE(kept) << "promised " << p.gain << ", bought alone " << after - before;
        } else if (p.gain > 0) {
            EXPECT_NEAR(after - before, p.gain, p.gain * 1e-9);
        }
        // No single level of another station beats it for its price.
        for (int tier = 1; tier <= n; ++tier) {
            test::FakeMineRecord r = record;
            ++r.corridorLevel[static_cast<size_t>(tier - 1)];
            MineModel m(0, r, *tables->data);
            const double gain = MineRates::Of(m, n).Income() - before;
            const double price = mine.GetCorridorModel(tier).CorridorUpgradeCostStat().ValueAtNextLevel(1);
            if (p.gain > 0) {
                EXPECT_LE(gain / price, p.gain / p.price * (1 + 1e-9)) << "shaft " << tier;
            }
        }
    }
}

// When neither the elevator nor the warehouse adds income alone, the pair is
// weighed as one and its slower half is bought first, at its own price.
TEST_F(PurchaseChoiceTest, ABottleneckOfElevatorAndWarehouseTogetherBuysTheSlowerHalf) {
    record.corridorLevel = {300, 300, 300};
    record.elevatorLevel = record.groundLevel = 1;
    // Levels at which the two carry within a thousandth of each other, well below the shafts.
    int elevator = 0, warehouse = 0;
    {
        MineModel start = Mine();
        for (int e = 0; e < 300 && !elevator; ++e)
            for (int w = 0; w < 300; ++w) {
                const double lift = MineRates::Elevator(start, 3, e), store = MineRates::Warehouse(start, w);
                if (std::abs(lift - store) < 1e-3 * lift && lift < 0.5 * MineRates::Of(start, 3).shafts) {
                    elevator = 1 + e, warehouse = 1 + w;
                    break;
                }
            }
    }
    ASSERT_GT(elevator, 0) << "the test tables have no such pair of levels";
    record.elevatorLevel = elevator;
    record.groundLevel = warehouse;
    MineModel mine = Mine();
    const MineRates rates = MineRates::Of(mine, 3);
    const Purchase p = ChoosePurchase(mine, {3, true, false});
    const K slower = rates.elevator <= rates.warehouse ? K::Elevator : K::Warehouse;
    EXPECT_EQ(p.kind, slower);
    EXPECT_DOUBLE_EQ(p.price, slower == K::Elevator ? mine.Elevator().UpgradeCost()
                                                    : mine.Ground().UpgradeCostStat().ValueAtNextLevel(1));
    // What it promises is the pair's gain, far more than the half alone adds.
    EXPECT_GT(p.gain, 10 * std::abs(rates.elevator - rates.warehouse));
}

// The shafts dig a hair more than the warehouse carries and the elevator has
// room to spare: a shaft level adds nothing (the warehouse holds it back), a
// warehouse level next to nothing (the shafts do). Bought as one, a shaft level
// and a warehouse level pay: the choice is the warehouse, promising the pair's
// gain, and the shaft level after it pays on its own.
TEST_F(PurchaseChoiceTest, ShaftsAndWarehouseRunningLevelAreRaisedTogether) {
    // Two shafts at the levels where the warehouse comes closest below what they dig.
    record.corridorLevel = {1, 1};
    record.elevatorLevel = 300;
    record.groundLevel = 1;
    MineModel start = Mine();
    constexpr int kLevels = 300;
    std::vector<double> first, second, store;
    for (int k = 0; k < kLevels; ++k) {
        first.push_back(MineRates::Shaft(start.GetCorridorModel(1), k));
        second.push_back(MineRates::Shaft(start.GetCorridorModel(2), k));
        store.push_back(MineRates::Warehouse(start, k));
    }
    const double lift = MineRates::Of(start, 2).elevator;
    int levelOne = 0, levelTwo = 0, warehouse = 0;
    double closest = 1;
    for (int a = 0; a < kLevels; ++a)
        for (int b = 0; b <= a; ++b) {
            const double shafts = first[a] + second[b];
            if (shafts > lift / 2) continue;
            const auto below = std::lower_bound(store.begin(), store.end(), shafts);
            if (below == store.begin()) continue;
            if (const double gap = 1 - *(below - 1) / shafts; gap < closest)
                closest = gap, levelOne = 1 + a, levelTwo = 1 + b,
                warehouse = 1 + static_cast<int>(below - 1 - store.begin());
        }
    ASSERT_GT(levelOne, 0) << "the test tables have no such levels";
    record.corridorLevel = {levelOne, levelTwo};
    record.groundLevel = warehouse;
    MineModel mine = Mine();
    const MineRates rates = MineRates::Of(mine, 2);
    ASSERT_LT(rates.warehouse, rates.shafts);
    ASSERT_GT(rates.elevator, 2 * rates.shafts);
    const double storePrice = mine.Ground().UpgradeCostStat().ValueAtNextLevel(1);
    const double shaftPrice = mine.GetCorridorModel(1).CorridorUpgradeCostStat().ValueAtNextLevel(1);
    test::FakeMineRecord pair = record;
    ++pair.groundLevel;
    ++pair.corridorLevel[0];
    MineModel pairMine(0, pair, *tables->data);
    const double pairGain = MineRates::Of(pairMine, 2).Income() - rates.Income();
    // Where the warehouse level alone would be the better buy, there is nothing to show.
    ASSERT_GT(pairGain / (storePrice + shaftPrice), (rates.shafts - rates.warehouse) / storePrice);

    const Purchase p = ChoosePurchase(mine, {2, true, false});
    EXPECT_EQ(p.kind, K::Warehouse);
    EXPECT_DOUBLE_EQ(p.price, storePrice);
    EXPECT_GE(p.gain, pairGain * (1 - 1e-9));

    record = After(p);
    MineModel next = Mine();
    const Purchase then = ChoosePurchase(next, {2, true, false});
    EXPECT_EQ(then.kind, K::ShaftLevel);
    EXPECT_GT(then.gain, 0);
}

}  // namespace
}  // namespace dv
