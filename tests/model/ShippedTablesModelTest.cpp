// The production model over the tables that ship: every row a full mine can
// read exists, and with no skill running each station's stat equals the
// table-only rate of the idle income to the last bit (the mine overview tells
// a boosted shaft by the two differing).
#include <gtest/gtest.h>

#include <cmath>

#include "data/DataTables.h"
#include "model/ManagerSkillEffects.h"
#include "model/MineModel.h"

namespace dv {
namespace {

class ShippedTablesModelTest : public ::testing::Test {
protected:
    // The tables are loaded once for the suite and shared by its tests, which only read them; the
    // teardown frees them.
    static void SetUpTestSuite() { tables_ = new DataTables(DataTables::Load(DEEPVEIN_SOURCE_ASSETS)); }
    static void TearDownTestSuite() {
        delete tables_;
        tables_ = nullptr;
    }

    void SetUp() override {
        ManagerSkillEffects::Instance().Reset();
        MineSavegame full;
        // Thirty shafts at level 1 and no hired managers, so no skill can be running when the
        // stats are compared.
        full.CorridorLevel.assign(30, 1);
        savegame.Mines.push_back(full);
    }

    static DataTables* tables_;
    SavegameData savegame;
};

DataTables* ShippedTablesModelTest::tables_ = nullptr;

TEST_F(ShippedTablesModelTest, ShaftStatsMatchTheTableRateAtEveryLevel) {
    const ProductionData data(*tables_);
    MineModel mine(0, savegame, data);
    for (int tier = 1; tier <= 30; ++tier) {
        CorridorModel& shaft = mine.GetCorridorModel(tier);
        for (int level = 1; level <= 800; ++level) {
            shaft.SetLevel(level);
            const double stat = shaft.CompleteDollarPerSecondStat().Value();
            // Exact equality is intended: the stat and the table rate must give the same bits.
            // ASSERT stops at the first mismatch instead of reporting up to 30 × 800 = 24000 of
            // them.
            ASSERT_EQ(stat, CalculateCorridorCompleteGainPerSecond(shaft, 0))
                << "tier " << tier << " level " << level;
            // Two equal zeros or infinities would pass the comparison above, so the value itself
            // is checked as well.
            ASSERT_TRUE(std::isfinite(stat) && stat > 0) << "tier " << tier << " level " << level;
            ASSERT_FALSE(shaft.CompleteDollarPerSecondStat().HasBonusValue());
        }
        // A cost stat's MaxValue is 0 at the last level, so the check would say nothing there;
        // from level 1 it covers the upgrades still ahead.
        shaft.SetLevel(1);
        EXPECT_TRUE(std::isfinite(shaft.CorridorUpgradeCostStat().MaxValue())) << "tier " << tier;
    }
}

TEST_F(ShippedTablesModelTest, ElevatorAndWarehouseStatsMatchTheTableRateAtEveryLevel) {
    const ProductionData data(*tables_);
    MineModel mine(0, savegame, data);
    ElevatorModel& elevator = mine.Elevator();
    GroundModel& ground = mine.Ground();
    // The elevator's rate depends on how many shafts it serves, so the count is confirmed before
    // any rate is compared.
    ASSERT_EQ(elevator.CorridorCount(), 30);
    EXPECT_TRUE(std::isfinite(elevator.UpgradeCostStat().MaxValue()));
    EXPECT_TRUE(std::isfinite(ground.UpgradeCostStat().MaxValue()));
    for (int level = 1; level <= 2400; ++level) {
        elevator.SetLevel(level);
        ground.SetLevel(level);
        const double lift = elevator.TransportingPerSecondStat().Value();
        const double store = ground.TransportingPerSecondStat().Value();
        ASSERT_EQ(lift, mine.ElevatorCalculator().GetPossibleTotalExtration()) << "level " << level;
        ASSERT_EQ(store, mine.GroundCalculator().GetPossibleTotalExtration()) << "level " << level;
        ASSERT_TRUE(std::isfinite(lift) && lift > 0) << "level " << level;
        ASSERT_TRUE(std::isfinite(store) && store > 0) << "level " << level;
    }
}

}  // namespace
}  // namespace dv
