/*
 * Checks skeleton playback: which animation runs on which frame, when completions and keyed events
 * fire, and how skins, flipping and attachment keys change the pose. The fixture writes a small
 * rig, puts one skeleton in a world on a fake clock and records its callbacks in a journal, with
 * the frame number in front. Tests start animations, run frames of 1/60 s and compare the journal
 * with frames worked out from the animation lengths. One test calls Advance directly, to choose
 * step lengths that the frame helper doesn't offer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SkeletonRig.h"
#include "engine/Behaviour.h"
#include "devtools/fakes/FakeClock.h"
#include "engine/Clock.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace dv {
namespace {

// The rig's lengths come to whole frames at this rate: 0.5 s is 30 frames and 0.25 s is 15.
constexpr double kFrame = 1.0 / 60.0;

// Callbacks are registered under an owner and stop when it is destroyed; this component exists to
// be that owner.
class Owner : public Behaviour {};

// A world on a fake clock holding one skeleton of the test rig.
class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        // The rig has to be written before SetSkeleton asks for it by name.
        test::WriteTestRig(assets);
        world.CreateScene("Test");
        object = world.CreateObject("Digger");
        owner = object->AddComponent<Owner>();
        skeleton = object->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeleton("Skeletons/Test");
        // These two listeners are added first and stay for the whole test, so the journal keeps
        // filling even when a test adds listeners of its own.
        skeleton->Completed().Add(owner, [this](const TrackEntry& e) {
            journal.push_back(std::to_string(frame) + " complete " + e.animation->name);
        });
        skeleton->Events().Add(owner, [this](const TrackEntry& e, const std::string& name) {
            journal.push_back(std::to_string(frame) + " " + name + " in " + e.animation->name);
        });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so that callbacks fired during the first step write 1, not
            // 0.
            ++frame;
            clock.Advance(kFrame);
            world.Step(clock.DeltaTime());
        }
    }

    // Members are destroyed in reverse order, so the world and its skeleton are gone before the
    // assets.
    test::TempAssets assets;
    FakeClock clock;
    World world;
    // This pointer and the two below are borrowed: the world holds the object, and the object its
    // components.
    GameObject* object = nullptr;
    Owner* owner = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    // The number that callbacks write into the journal. Tests that run several cases set it
    // themselves.
    int frame = 0;
    std::vector<std::string> journal;
};

TEST_F(SkeletonTest, QueuedAnimationsPlayInOrderEachOnTheFrameItsPredecessorEnds) {
    // a lasts 0.5 s (30 frames), b 0.25 s (15), c loops every second (60).
    skeleton->SetAnimation("a", false);
    skeleton->AddAnimation("b", false);
    skeleton->AddAnimation("c", true);
    std::vector<std::string> playing;
    std::string_view last;
    // 170 frames reach past c's second loop end at 45 + 120 = 165 but not its third at 225.
    for (int i = 0; i < 170; ++i) {
        Frames(1);
        // The name starts out empty, so the first frame counts as a change and gives "1 a".
        if (skeleton->CurrentAnimation() != last)
            playing.push_back(std::to_string(frame) + " " + std::string(skeleton->CurrentAnimation()));
        last = skeleton->CurrentAnimation();
    }
    // A queued animation takes over on the very frame its predecessor ends: a ends on frame 30,
    // and b, 15 frames long, on frame 45. A frame lost at each change would make it 46 or later.
    EXPECT_EQ(playing, (std::vector<std::string>{"1 a", "30 b", "45 c"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"30 complete a", "45 complete b", "105 complete c",
                                                 "165 complete c"}));
}

// The end falls on frame length × 60 / time scale, so a at half speed ends on 0.5 × 60 / 0.5 = 60.
// The runs go on past the end to show that a one-shot completes once. At scale 0 time stands still
// and nothing fires.
TEST_F(SkeletonTest, CompletionFiresOnTheExactFrameTheEndIsReached) {
    struct Case {
        const char* animation;
        float timeScale;
        int frames;  // to run
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a", 1, 40, {"30 complete a"}},
        {"a", 2, 40, {"15 complete a"}},
        {"a", 0.5f, 70, {"60 complete a"}},
        {"b", 1, 40, {"15 complete b"}},
        {"a", 0, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " at x" + std::to_string(c.timeScale));
        // One skeleton serves all the cases, so the journal and the frame count start afresh for
        // each.
        journal.clear();
        frame = 0;
        skeleton->SetTimeScale(c.timeScale);
        skeleton->SetAnimation(c.animation, false);
        Frames(c.frames);
        EXPECT_EQ(journal, c.expected);
    }
}

// One loop is 30 frames with its event halfway, so events and completions alternate every 15
// frames. The run stops at 61, well before the next event at 75.
TEST_F(SkeletonTest, ALoopingAnimationCompletesAtEveryLoopEndAndFiresItsEventsEachLoop) {
    skeleton->SetAnimation("swing", true);
    Frames(61);
    EXPECT_EQ(journal, (std::vector<std::string>{"15 hit in swing", "30 complete swing", "45 hit in swing",
                                                 "60 complete swing"}));
}

TEST_F(SkeletonTest, EveryKeyIsReportedOnceAndInOrderWhateverTheFrameLengths) {
    // swing loops every 0.5 s with a hit at 0.25; b is a 0.25 s one-shot. Frame n is step n.
    struct Case {
        const char* animation;
        bool loop;
        // Step lengths in seconds. A length of 0 stands for a paused frame.
        std::vector<double> steps;
        std::vector<std::string> expected;
    };
    // Ten additions of 0.1 in double precision stop just short of 1.0, yet the second loop's end
    // is still expected on step 10.
    const std::vector<double> tenths(10, 0.1);
    const Case cases[] = {
        {"swing", true, tenths, {"3 hit in swing", "5 complete swing", "8 hit in swing", "10 complete swing"}},
        {"swing", true, {1.3}, {"1 hit in swing", "1 complete swing", "1 hit in swing", "1 complete swing",
                                "1 hit in swing"}},
        // Paused frames and a long frame after short ones.
        {"swing", true, {0.2, 0, 0, 0.04, 0.02, 0.5}, {"5 hit in swing", "6 complete swing", "6 hit in swing"}},
        {"swing", true, {0.25, 0.25, 0.25}, {"1 hit in swing", "2 complete swing", "3 hit in swing"}},
        {"b", false, {0.1, 0.1, 0.1, 1.0, 0.1}, {"3 complete b"}},
        {"b", false, {0.25, 5, 0}, {"1 complete b"}},
    };
    // A single step may cross several keys. One of 1.3 s passes 0.25, 0.5, 0.75, 1.0 and 1.25,
    // which gives hit, complete, hit, complete, hit, in order of time. A step that lands exactly
    // on a key reports it, and the following step doesn't report it again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation + std::string(" in ") + std::to_string(c.steps.size()) + " steps");
        journal.clear();
        skeleton->SetAnimation(c.animation, c.loop);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // Set by hand because Advance goes around both the world and the Frames helper.
            frame = static_cast<int>(i) + 1;
            skeleton->Advance(c.steps[i]);
        }
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(SkeletonTest, AnAnimationSetFromACompletionStartsAtOnceAndPlaysWhole) {
    // The way the game repeats a one-shot a number of times: set it again on completion.
    int plays = 0;
    skeleton->Completed().Add(owner, [&](const TrackEntry&) {
        // Called from inside the completion callback, so the skeleton has to cope with its current
        // animation being replaced while it reports the end of the old one. The third completion
        // sets nothing, which ends the chain.
        if (++plays < 3) skeleton->SetAnimation("b", false);
    });
    skeleton->SetAnimation("b", false);
    Frames(60);
    EXPECT_EQ(plays, 3);
    // The plays are exactly 15 frames apart, so no frame is lost on a restart.
    EXPECT_EQ(journal, (std::vector<std::string>{"15 complete b", "30 complete b", "45 complete b"}));
}

TEST_F(SkeletonTest, SetAnimationDropsTheQueueAndTheOldAnimationsPose) {
    skeleton->SetAnimation("b", false);
    skeleton->AddAnimation("c", true);
    // Ten frames stop b before its end on frame 15, so b never completes and the queued c has not
    // started.
    Frames(10);
    const Vector2 moved = skeleton->BonePosition("body");
    EXPECT_GT(moved.x, 1.f);
    // The pose changes within this call: the checks below read it before another frame runs.
    skeleton->SetAnimation("a", false);
    EXPECT_TRUE(skeleton->Current() && skeleton->Current()->animation->name == "a");
    // b moved the body; a does not key it, so it is back where the rig sets it up.
    EXPECT_FLOAT_EQ(skeleton->BonePosition("body").x, 0.f);
    Frames(60);
    EXPECT_EQ(skeleton->CurrentAnimation(), "a");
    // Started after frame 10, a ends on 10 + 30 = 40. Neither b nor c shows up, though the run
    // goes on to frame 70.
    EXPECT_EQ(journal, (std::vector<std::string>{"40 complete a"}));
}

// The swing completes on frames 30 and 60. The listener's object is destroyed in between, so it
// hears the first and not the second, while the skeleton plays on.
TEST_F(SkeletonTest, CallbacksOfADestroyedOwnerAreNotCalled) {
    skeleton->SetAnimation("swing", true);
    auto* other = world.CreateObject("Listener")->AddComponent<Owner>();
    int heard = 0;
    skeleton->Completed().Add(other, [&](const TrackEntry&) { ++heard; });
    Frames(30);
    EXPECT_EQ(heard, 1);
    world.Destroy(&other->GetGameObject());
    Frames(30);
    EXPECT_EQ(heard, 1);
}

TEST_F(SkeletonTest, SetSkinResetsToTheSetUpPoseOfTheNewSkin) {
    skeleton->SetAnimation("raise", false);
    Frames(40);  // held at its end: arm raised, tool hidden, tool tinted blue
    // An empty name means that the slot shows nothing.
    ASSERT_EQ(skeleton->SlotAttachment("tool"), "");
    const Vector2 raised = skeleton->BonePosition("hand");

    // The pose is reset by this call and not by the next frame, so the checks below see the rig's
    // set-up pose even though an animation is still held.
    ASSERT_TRUE(skeleton->SetSkin("gold"));
    const SkeletonPose& pose = skeleton->CurrentPose();
    const SkeletonData& rig = skeleton->Data();
    EXPECT_EQ(pose.SlotAttachment(rig.FindSlot("tool"))->sprite, "Images/Gold");
    EXPECT_EQ(pose.SlotAttachment(rig.FindSlot("helmet"))->sprite, "Images/Gold");
    EXPECT_EQ(pose.SlotAttachment(rig.FindSlot("body"))->sprite, "Images/Red");  // from the default skin
    EXPECT_EQ(pose.SlotColor(rig.FindSlot("tool")), (Color{1, 1, 1, 128 / 255.f}));
    // Set up: hand = body (0, 50) + arm (20, 10) + hand (30, 0).
    EXPECT_NEAR(skeleton->BonePosition("hand").x, 50, 1e-4);
    EXPECT_NEAR(skeleton->BonePosition("hand").y, 60, 1e-4);

    // The held animation takes over again on the next frame.
    Frames(1);
    EXPECT_NEAR(skeleton->BonePosition("hand").x, raised.x, 1e-4);
    // A skin that isn't found is refused with false, and the current one stays.
    EXPECT_FALSE(skeleton->SetSkin("no such skin"));
    EXPECT_EQ(skeleton->SkinName(), "gold");
}

TEST_F(SkeletonTest, FlipXMirrorsEveryBoneAboutTheSkeletonsOrigin) {
    skeleton->SetAnimation("swing", true);
    // Seven frames are about 0.12 s, part of the way to the hit at 0.25 s.
    Frames(7);
    std::vector<Vector2> straight;
    // Stored in the order of the rig's bones, so the index used below finds the same bone again.
    for (const BoneData& b : skeleton->Data().bones) straight.push_back(skeleton->BonePosition(b.name));
    // Takes effect without another frame, as the positions are read straight after.
    skeleton->SetFlipX(true);
    for (size_t i = 0; i < straight.size(); ++i) {
        const Vector2 flipped = skeleton->BonePosition(skeleton->Data().bones[i].name);
        EXPECT_FLOAT_EQ(flipped.x, -straight[i].x) << skeleton->Data().bones[i].name;
        EXPECT_FLOAT_EQ(flipped.y, straight[i].y) << skeleton->Data().bones[i].name;
    }
    // The hand is off the axis mid-swing, so the mirror did move it.
    EXPECT_GT(std::abs(straight.back().x), 10.f);
}

// The keys swap pick for drill on frame 15 and clear the slot on frame 24. The cases at 14 and 15,
// and at 23 and 24, pin both changes to the exact frame.
TEST_F(SkeletonTest, AttachmentKeysSwapTheSlotsPictureWithinTheCurrentSkin) {
    struct Case {
        const char* skin;
        int frames;  // into "raise"
        const char* attachment;
        // Null where the slot is expected to show nothing.
        const char* sprite;
    };
    const Case cases[] = {
        {"default", 1, "pick", "Images/Red"},   {"default", 14, "pick", "Images/Red"},
        {"default", 15, "drill", "Images/Red"}, {"default", 23, "drill", "Images/Red"},
        {"default", 24, "", nullptr},           {"gold", 5, "pick", "Images/Gold"},
        {"gold", 20, "drill", "Images/Red"},  // gold has no drill: the default one shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " frame " + std::to_string(c.frames));
        skeleton->SetSkin(c.skin);
        // Restarts the animation, so the case's frames are counted from its beginning.
        skeleton->SetAnimation("raise", false);
        Frames(c.frames);
        EXPECT_EQ(skeleton->SlotAttachment("tool"), c.attachment);
        const Attachment* a = skeleton->CurrentPose().SlotAttachment(skeleton->Data().FindSlot("tool"));
        // A missing attachment and a null sprite both become empty text, because a std::string
        // can't be built from a null pointer.
        EXPECT_EQ(a ? a->sprite : std::string(), c.sprite ? c.sprite : "");
    }
}

// Both calls report the unknown name by returning false, and the animation already playing is left
// alone.
TEST_F(SkeletonTest, UnknownAnimationChangesNothing) {
    skeleton->SetAnimation("a", false);
    EXPECT_FALSE(skeleton->SetAnimation("nope", true));
    EXPECT_FALSE(skeleton->AddAnimation("nope", true));
    EXPECT_EQ(skeleton->CurrentAnimation(), "a");
    EXPECT_TRUE(skeleton->Current() && skeleton->Current()->animation->name == "a");
}

}  // namespace
}  // namespace dv
