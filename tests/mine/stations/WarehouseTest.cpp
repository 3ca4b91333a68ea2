#include <gtest/gtest.h>

#include "mine/MineStage.h"
#include "mine/stations/GroundWorkerController.h"
#include "model/GroundModel.h"

namespace dv {
namespace {

using test::MineStage;

class Warehouse : public MineStage {
protected:
    void SetUp() override {
        Build(1);
        const GroundWorkerModel& transporter = mine->Ground().Worker();
        ASSERT_DOUBLE_EQ(transporter.SecondsOneWayStat().Value(), 2.0);
        ASSERT_DOUBLE_EQ(transporter.CapacityStat().Value(), 100.0);
        ASSERT_DOUBLE_EQ(transporter.LoadingPerSecondStat().Value(), 50.0);
        ASSERT_EQ(ground->Workers().size(), 2u);
    }
    GroundWorkerController& Transporter(size_t i) { return *ground->Workers()[i]; }
};

// House 150. T0 walks 2 s, reserves 100 and loads 2 s, walks back 2 s and
// unloads 2 s: credited at 8. T1 leaves at 0.7, gets the 50 T0 left
// unreserved, loads 1 s and is credited at 6.7.
TEST_F(Warehouse, TransportersReserveDisjointLoadsAndEachDeliveryIsCreditedBoosted) {
    struct Case {
        double boost;
        double house;
        std::vector<test::MineWorld::Credit> credits;
        size_t stamps;
    };
    const Case cases[] = {
        {1, 150, {{6.7, 50}, {8, 100}}, 2},
        {4, 150, {{6.7, 200}, {8, 400}}, 2},
        {1, 250, {{8, 100}, {8.7, 100}}, 2},
        // An empty house: nothing is credited, yet every visit restarts the idle clock.
        {1, 0, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        SCOPED_TRACE(c.boost);
        test::MineWorld w;
        w.Build(1);
        w.boost = c.boost;
        w.elevator->CompleteCollect(c.house);
        w.ground->Workers()[1]->OnTap();
        w.RunUntil(3);  // both are loading
        EXPECT_DOUBLE_EQ(w.elevator->HouseCash(), c.house);
        EXPECT_DOUBLE_EQ(w.elevator->HouseLoadableCash(), std::max(0.0, c.house - 200));
        w.RunUntil(12);
        ASSERT_EQ(w.credited.size(), c.credits.size());
        for (size_t i = 0; i < c.credits.size(); ++i) {
            EXPECT_NEAR(w.credited[i].at, c.credits[i].at, kSlack);
            EXPECT_DOUBLE_EQ(w.credited[i].cash, c.credits[i].cash);
        }
        EXPECT_EQ(w.stamps.size(), c.stamps);
        EXPECT_DOUBLE_EQ(w.elevator->HouseCash(), std::max(0.0, c.house - 200));
        EXPECT_FALSE(w.ground->IsWorking());
    }
}

TEST_F(Warehouse, TheHouseNeverHandsOutMoreThanItHolds) {
    elevator->CompleteCollect(150);
    Transporter(0).OnTap();
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
        ASSERT_LE(elevator->HouseLoadableCash(), elevator->HouseCash());
        ASSERT_GE(elevator->HouseLoadableCash(), 0);
    }
}

// A manager assigned while T1 still waits for its 0.7 s start must not start
// it a second time. Each transporter's 8 s trip then ends at 8, 16 (T0) and
// 8.7, 16.7 (T1): four deliveries by 17.5.
TEST_F(Warehouse, AManagedWarehouseRunsOneTripPerTransporter) {
    elevator->CompleteCollect(10000);
    Transporter(0).OnTap();
    RunUntil(0.3);
    ground->SetManagerActive(true);
    RunUntil(17.5);
    double total = 0;
    for (const Credit& credit : credited) total += credit.cash;
    EXPECT_DOUBLE_EQ(total, 400);
    EXPECT_EQ(stamps.size(), 4u);
    EXPECT_TRUE(Transporter(0).InAnimation());
    EXPECT_TRUE(Transporter(1).InAnimation());
}

TEST_F(Warehouse, AManagerAssignedToAnIdleWarehouseStartsEveryone) {
    elevator->CompleteCollect(1000);
    ground->SetManagerActive(true);
    EXPECT_TRUE(Transporter(0).InAnimation());
    EXPECT_TRUE(Transporter(1).InAnimation());
    RunUntil(8.7 + kSlack);
    EXPECT_EQ(credited.size(), 2u);
}

}  // namespace
}  // namespace dv
