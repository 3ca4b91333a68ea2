#include <gtest/gtest.h>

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
// the mine has once it is bought (the pair's first half promises the pair's),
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
        if (p.gain > 0) {
            const bool pairHalf =
                (p.kind == K::Elevator || p.kind == K::Warehouse) && after - before < p.gain * 0.999;
            if (!pairHalf) {
                EXPECT_NEAR(after - before, p.gain, p.gain * 1e-9);
            } else {
                test::FakeMineRecord both = bought;
                ++(p.kind == K::Elevator ? both.groundLevel : both.elevatorLevel);
                MineModel bothMine(0, both, *tables->data);
                EXPECT_NEAR(MineRates::Of(bothMine, n).Income() - before, p.gain, p.gain * 1e-9);
            }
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

}  // namespace
}  // namespace dv
