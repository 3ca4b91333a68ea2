#include <gtest/gtest.h>

#include "mine/MineStage.h"
#include "mine/stations/CorridorWorkerController.h"

namespace dv {
namespace {

using test::MineStage;

class ElevatorRun : public MineStage {
protected:
    // Puts ore into the boxes the way a digger does.
    void FillBoxes(const std::vector<double>& amounts) {
        for (size_t i = 0; i < amounts.size(); ++i) {
            CorridorLevelController& shaft = Shaft(static_cast<int>(i) + 1);
            if (amounts[i] > 0) shaft.OnWorkerComplete(*shaft.Workers()[0], amounts[i]);
        }
    }
    ElevatorWorkerController& Operator() { return *elevator->Operator(); }
    int unloads = 0;
};

// Legs 0.5 s each; stops 5 s, 0 s and 5 s; the drive up 1.5 s and the unload
// 10 s: the house gets 100 at t = 23.
TEST_F(ElevatorRun, ARunTakesWhatFitsAndTurnsBackAtTheDeepestBoughtShaft) {
    struct Case {
        const char* name;
        int bought;
        std::vector<double> boxes;
        double unloadAt;
        double house;
        std::vector<double> boxesAfter;
        int turnTier;
    };
    const Case cases[] = {
        {"full at the last shaft", 3, {50, 0, 80}, 23, 100, {0, 0, 30}, 3},
        {"full early: deeper shafts are not visited",
         3,
         {100, 0, 80},
         0.5 + 10 + 0.5 + 10,
         100,
         {0, 0, 80},
         1},
        {"one shaft: one leg down and back", 1, {30}, 0.5 + 3 + 0.5 + 3, 30, {0}, 1},
        {"empty boxes: only the legs", 2, {0, 0}, 0.5 * 4, 0, {0, 0}, 2},
        {"an unbought shaft below is never visited", 1, {20, 40}, 0.5 + 2 + 0.5 + 2, 20, {0, 40}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::MineWorld w;
        w.Build(c.bought, static_cast<int>(c.boxes.size()));
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            CorridorLevelController& shaft = w.Shaft(static_cast<int>(i) + 1);
            if (c.boxes[i] > 0) shaft.OnWorkerComplete(*shaft.Workers()[0], c.boxes[i]);
        }
        int unloads = 0;
        w.elevator->OnHouseFilled.AddUnowned([&] { ++unloads; });
        w.elevator->Operator()->OnTap();
        w.RunUntil(c.unloadAt - kSlack);
        EXPECT_EQ(unloads, 0);
        EXPECT_EQ(w.mine->Elevator().CurrentTier, c.turnTier);
        w.RunUntil(c.unloadAt + kSlack);
        EXPECT_EQ(unloads, 1);
        EXPECT_DOUBLE_EQ(w.elevator->HouseCash(), c.house);
        EXPECT_DOUBLE_EQ(w.elevator->HouseLoadableCash(), c.house);
        EXPECT_DOUBLE_EQ(w.elevator->Operator()->Carried(), 0);
        EXPECT_NEAR(w.elevator->Operator()->GetTransform().LocalPosition().y,
                    w.elevator->Operator()->OriginalY(), 1e-4);
        for (size_t i = 0; i < c.boxesAfter.size(); ++i)
            EXPECT_DOUBLE_EQ(w.Shaft(static_cast<int>(i) + 1).BoxAmount(), c.boxesAfter[i])
                << "shaft " << i + 1;
        // Without a manager the operator waits for the next tap.
        w.RunUntil(c.unloadAt + 30);
        EXPECT_EQ(unloads, 1);
        EXPECT_FALSE(w.elevator->Operator()->InAnimation());
    }
}

TEST_F(ElevatorRun, ATapDuringARunDoesNothing) {
    Build(3);
    FillBoxes({50, 0, 80});
    elevator->OnHouseFilled.AddUnowned([this] { ++unloads; });
    Operator().OnTap();
    RunUntil(5);
    Operator().OnTap();
    RunUntil(23 + kSlack);
    EXPECT_EQ(unloads, 1);
    EXPECT_DOUBLE_EQ(elevator->HouseCash(), 100);
    EXPECT_DOUBLE_EQ(Shaft(3).BoxAmount(), 30);
}

// A capacity that drops below the load mid-run (a level or skill change)
// leaves the cabin with no room: it takes nothing, never a negative amount.
TEST_F(ElevatorRun, ACabinOverItsCapacityTakesNothing) {
    test::ProductionCurves curves = test::RoundCurves();
    curves.elevatorCapacity = [](int level) { return level < 5 ? 100.0 : 20.0; };
    test::MineWorld w(curves);
    w.Build(3);
    for (int tier : {1, 3}) {
        CorridorLevelController& shaft = w.Shaft(tier);
        shaft.OnWorkerComplete(*shaft.Workers()[0], tier == 1 ? 50 : 80);
    }
    ElevatorWorkerController& cabin = *w.elevator->Operator();
    cabin.OnTap();
    w.RunUntil(6);  // the first stop is over: 50 aboard
    ASSERT_DOUBLE_EQ(cabin.Carried(), 50);
    w.mine->Elevator().SetLevel(5);
    w.RunUntil(30);
    EXPECT_DOUBLE_EQ(w.elevator->HouseCash(), 50);
    EXPECT_DOUBLE_EQ(w.Shaft(3).BoxAmount(), 80);
}

TEST_F(ElevatorRun, AManagerKeepsRunsGoingUntilItLeaves) {
    Build(2);
    elevator->OnHouseFilled.AddUnowned([this] { ++unloads; });
    elevator->SetManagerActive(true);  // empty boxes: every run is four 0.5 s legs
    RunUntil(10 + kSlack);
    EXPECT_GE(unloads, 4);
    elevator->SetManagerActive(false);
    const int atRemoval = unloads;
    RunUntil(20);
    EXPECT_LE(unloads, atRemoval + 1);  // the run in progress ends, no further one starts
    EXPECT_FALSE(Operator().InAnimation());
}

}  // namespace
}  // namespace dv
