/*
 * Runs a one-shaft mine frame by frame and checks when its diggers leave, deposit and come home,
 * both on taps and under a manager. The fixture builds a shaft with round figures, so each deposit
 * time can be worked out by hand. A test acts on a digger or on the shaft, runs the clock to a
 * chosen time, then reads the box and the diggers' states. Table tests build a world of their own
 * for each case, so every case starts from an empty box.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mine/MineStage.h"
#include "mine/stations/CorridorWorkerController.h"
#include "model/CorridorModel.h"

namespace dv {
namespace {

using test::MineStage;

class CorridorWork : public MineStage {
protected:
    void SetUp() override {
        Build(1);
        // The times in the tests follow from these figures. A fatal failure in SetUp keeps the
        // test body from running, so changed curves show up here and not as a wrong box amount
        // later.
        const CorridorWorkerModel& digger = Shaft(1).Model().Worker();
        ASSERT_DOUBLE_EQ(digger.SecondsOneWayStat().Value(), 2.0);
        ASSERT_DOUBLE_EQ(digger.SecondsTillCapacityReachedStat().Value(), 3.0);
        ASSERT_DOUBLE_EQ(digger.CapacityStat().Value(), 10.0);
        ASSERT_EQ(Shaft(1).Workers().size(), 2u);
    }
    void Tap() { Shaft(1).Workers()[0]->OnTap(); }
};

// One trip is 2.7 s out, 3 s digging and 2.7 s back: 8.4 s; the second digger
// leaves 0.5 s later.
TEST_F(CorridorWork, ATapSendsEveryIdleDiggerOnceAndTheShaftStopsAfterTheLast) {
    struct Check {
        double at;
        double box;
        bool working;
    };
    struct Case {
        const char* name;
        std::vector<double> taps;
        std::vector<Check> checks;
    };
    // With one tap at 0, digger 0 is home at 8.4 and the box goes from 0 to 10; digger 1 makes it
    // 20 at 8.9 and ends the work. A tap at 9.5 moves the same steps to 17.9 and 18.4.
    const Case cases[] = {
        {"one tap",
         {0},
         {{8.4 - kSlack, 0, true},
          {8.4 + kSlack, 10, true},
          {8.9 - kSlack, 10, true},
          {8.9 + kSlack, 20, false},
          {30, 20, false}}},
        {"a tap while the shaft works changes nothing",
         {0, 4, 8.6},
         {{8.9 + kSlack, 20, false}, {30, 20, false}}},
        {"a tap after the cycle starts the next",
         {0, 9.5},
         {{17.9 - kSlack, 20, true}, {18.4 + kSlack, 40, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::MineWorld w;
        w.Build(1);
        size_t tap = 0;
        for (const Check& check : c.checks) {
            // Half a frame of tolerance keeps rounding in the summed clock from adding or dropping
            // a frame. The clock only runs forward, so taps and checks must be listed in ascending
            // order.
            while (w.clock.Time() + kFrame / 2 < check.at) {
                if (tap < c.taps.size() && w.clock.Time() + kFrame / 2 >= c.taps[tap]) {
                    w.Shaft(1).Workers()[0]->OnTap();
                    ++tap;
                }
                w.Frame();
            }
            SCOPED_TRACE(check.at);
            EXPECT_DOUBLE_EQ(w.Shaft(1).BoxAmount(), check.box);
            EXPECT_EQ(w.Shaft(1).IsWorking(), check.working);
        }
    }
}

TEST_F(CorridorWork, TheDiggerOnATripMovesOutAndComesHome) {
    CorridorWorkerController& digger = *Shaft(1).Workers()[0];
    const float home = digger.GetTransform().LocalPosition().x;
    Tap();
    RunUntil(2.7 + kSlack);
    EXPECT_EQ(digger.State(), CorridorWorkerState::WorkingOnStones);
    EXPECT_NEAR(digger.GetTransform().LocalPosition().x,
                home + Shaft(1).CorridorLength() + CorridorWorkerController::kWalkExtraSeconds, 1e-4);
    RunUntil(8.4 + kSlack);
    EXPECT_EQ(digger.State(), CorridorWorkerState::Idle);
    EXPECT_NEAR(digger.GetTransform().LocalPosition().x, home, 1e-4);
}

// Under a manager each digger deposits once per 8.4 s trip: digger 0 at 8.4,
// 16.8, 25.2 and digger 1 at 8.9, 17.3, 25.7, so six loads by t = 30. A
// digger whose restart did not count as a trip would be sent twice.
TEST_F(CorridorWork, AManagedShaftRunsOneTripPerDiggerAtATime) {
    Shaft(1).SetManagerActive(true);
    RunUntil(30);
    EXPECT_DOUBLE_EQ(Shaft(1).BoxAmount(), 60);
}

// Digger 0 is home at 8.4 while digger 1 still walks; a manager assigned then
// must set digger 0 going at once rather than wait for the shaft to stop.
TEST_F(CorridorWork, AManagerAssignedMidCycleStartsTheIdleDigger) {
    Tap();
    RunUntil(8.6);
    CorridorWorkerController& first = *Shaft(1).Workers()[0];
    ASSERT_FALSE(first.InAnimation());
    Shaft(1).SetManagerActive(true);
    // No frame has run since the assignment, so the call itself must have started the digger.
    EXPECT_TRUE(first.InAnimation());
    // By 40 digger 0 has deposited at 8.4, 17.0, 25.4 and 33.8, and digger 1 at 8.9, 17.3, 25.7
    // and 34.1: eight loads, 80 in the box.
    RunUntil(40);
    EXPECT_TRUE(first.InAnimation());
    EXPECT_TRUE(Shaft(1).Workers()[1]->InAnimation());
    // Digger 0: 8.4, then 8.6 + 8.4 k; digger 1: 8.9 + 8.4 k. Both keep going.
    EXPECT_DOUBLE_EQ(Shaft(1).BoxAmount(), 10.0 * (1 + 3) + 10.0 * 4);
}

TEST_F(CorridorWork, ADiggerHiredByALevelUpJoinsAManagedShaft) {
    Shaft(1).SetManagerActive(true);
    RunUntil(1);
    Shaft(1).Model().SetLevel(10);
    Shaft(1).SyncWorkers();
    ASSERT_EQ(Shaft(1).Workers().size(), 3u);
    EXPECT_TRUE(Shaft(1).Workers()[2]->InAnimation());
}

TEST_F(CorridorWork, DiggersSpreadAroundTheBoxAndLeaveHalfASecondApart) {
    struct Case {
        int level;
        double baseDelay;
        std::vector<float> deltaX;
        std::vector<double> delay;
    };
    // Neighbours stand 0.4 divided by the number of diggers apart: 0.2 for two, 0.133 for three.
    // Each digger's delay is the base delay plus 0.5 s times its index.
    const Case cases[] = {
        {1, 0.0, {0.f, 0.2f, -0.2f}, {0.0, 0.5}},
        {10, 0.6, {0.f, 0.4f / 3, -0.4f / 3}, {0.6, 1.1, 1.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        test::MineWorld w;
        w.Build(0);
        CorridorModel& model = w.mine->GetCorridorModel(1);
        model.SetLevel(c.level);
        // The level is set before the shaft is created, because the number of diggers is compared
        // with no sync in between.
        CorridorLevelController& shaft = w.column->CreateCorridorLevel(model, c.baseDelay);
        ASSERT_EQ(shaft.Workers().size(), c.delay.size());
        for (size_t i = 0; i < c.delay.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(shaft.Workers()[i]->CorridorDeltaX(), c.deltaX[i], 1e-5);
            EXPECT_DOUBLE_EQ(shaft.Workers()[i]->DelayTime(), c.delay[i]);
        }
    }
}

}  // namespace
}  // namespace dv
