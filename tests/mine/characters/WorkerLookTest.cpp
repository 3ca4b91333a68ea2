#include <gtest/gtest.h>

#include <string>

#include "mine/MineStage.h"
#include "data/names/Animation.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "mine/stations/CorridorWorkerController.h"
#include "mine/stations/GroundWorkerController.h"

namespace dv {
namespace {

using test::MineStage;
using namespace ANIMATION;

// What a character shows at a moment: the animation and which way it faces.
struct Look {
    double at;
    std::string_view animation;
    bool facesRight;
};

class WorkerLook : public MineStage {
protected:
    void SetUp() override { Build(1); }

    void Expect(CharacterControllerSekeleton& who, const std::vector<Look>& looks) {
        for (const Look& look : looks) {
            RunUntil(look.at);
            SCOPED_TRACE(look.at);
            ASSERT_NE(who.Skeleton(), nullptr);
            EXPECT_EQ(who.Skeleton()->CurrentAnimation(), look.animation);
            EXPECT_EQ(who.FacesRight(), look.facesRight);
        }
    }
};

// A trip: 2.7 s out to the rock face (+x), 3 s digging, 2.7 s back to the
// box (-x), then waiting by the box facing the rock.
TEST_F(WorkerLook, ADiggerLooksWhereItGoesAndPlaysWhatItDoes) {
    CorridorWorkerController& digger = *Shaft(1).Workers()[0];
    Expect(digger, {{0, IDLE, true}});
    digger.OnTap();
    Expect(digger, {{0.1, T_IDLE_WALK, true},
                    {1.0, WALK, true},
                    {4.0, SMASH, true},
                    {7.0, WALK_BAG, false},
                    {8.5, T_BAG_IDLE, true},
                    {9.5, IDLE, true}});
}

// A x2 mining skill halves the digging (1.5 s from 2.7 s) and plays it twice as fast.
TEST_F(WorkerLook, AMiningSkillSpeedsUpTheDiggingOnly) {
    CorridorWorkerController& digger = *Shaft(1).Workers()[0];
    Shaft(1).Model().SetBonusContainer(8, test::GainManager);
    ASSERT_DOUBLE_EQ(Shaft(1).Model().BonusContainer().TotalGainPerSecondFactor(), 2.0);
    digger.OnTap();
    RunUntil(1.0);
    EXPECT_FLOAT_EQ(digger.Skeleton()->TimeScale(), 1.f);
    RunUntil(3.5);
    EXPECT_EQ(digger.Skeleton()->CurrentAnimation(), SMASH);
    EXPECT_FLOAT_EQ(digger.Skeleton()->TimeScale(), 2.f);
    RunUntil(5.0);
    EXPECT_EQ(digger.Skeleton()->CurrentAnimation(), WALK_BAG);
    EXPECT_FLOAT_EQ(digger.Skeleton()->TimeScale(), 1.f);
}

TEST_F(WorkerLook, TheDiggersOfAShaftStandBehindTheFirst) {
    const auto& diggers = Shaft(1).Workers();
    ASSERT_EQ(diggers.size(), 2u);
    EXPECT_EQ(diggers[0]->Skeleton()->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(diggers[1]->Skeleton()->GetColor(), (Color{0.8f, 0.8f, 0.8f, 1}));
}

// A new skin with a new tool: a digger at the rock face takes it up at once.
TEST_F(WorkerLook, ASkinChangeAtTheRockFaceSwapsTheTool) {
    CorridorWorkerController& digger = *Shaft(1).Workers()[0];
    digger.OnTap();
    RunUntil(4.0);
    digger.ApplySkin(7);
    EXPECT_EQ(digger.Skeleton()->SkinName(), "epic1");
    EXPECT_EQ(digger.Skeleton()->CurrentAnimation(), DRILL);
}

// House 100: 2 s to the house (-x), 2 s loading, 2 s home (+x), 2 s unloading.
TEST_F(WorkerLook, ATransporterPushesItsCartTheWayItGoes) {
    elevator->CompleteCollect(100);
    GroundWorkerController& transporter = *ground->Workers()[0];
    Expect(transporter, {{0, IDLE, false}});
    transporter.OnTap();
    Expect(
        transporter,
        {{1.0, WALK, false}, {3.0, IDLE, false}, {5.0, WALK, true}, {7.0, IDLE, true}, {8.5, IDLE, false}});
}

TEST_F(WorkerLook, ATransporterWithARareCardWalksItsOwnCart) {
    GroundWorkerController& transporter = *ground->Workers()[0];
    transporter.ApplySkin(5);
    EXPECT_EQ(transporter.Skeleton()->SkinName(), "rare2");
    EXPECT_EQ(transporter.Skeleton()->CurrentAnimation(), IDLE_RARE);
    transporter.OnTap();
    Expect(transporter, {{1.0, WALK_RARE, false}});
}

// Box 50, cabin 100 loading 10/s, 2 legs a second: down 0.5 s, loading 5 s,
// up 0.5 s, unloading 5 s. The operator waves at the stop and at the unload.
TEST_F(WorkerLook, TheOperatorWavesAtEveryStopAndAtTheUnload) {
    Shaft(1).OnWorkerComplete(*Shaft(1).Workers()[0], 50);
    ElevatorWorkerController& op = *elevator->Operator();
    op.OnTap();
    struct Moment {
        double at;
        ElevatorPhase phase;
        std::string_view animation;
    };
    const Moment moments[] = {
        {0.25, ElevatorPhase::Down, IDLE},     {1.0, ElevatorPhase::Loading, WAVE},
        {3.0, ElevatorPhase::Loading, IDLE},   {5.75, ElevatorPhase::Up, IDLE},
        {6.5, ElevatorPhase::Unloading, WAVE}, {12, ElevatorPhase::Idle, IDLE},
    };
    for (const Moment& m : moments) {
        RunUntil(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(op.Phase(), m.phase);
        EXPECT_EQ(op.Skeleton()->CurrentAnimation(), m.animation);
    }
}

}  // namespace
}  // namespace dv
