/*
 * Checks an animation that shows a row of pictures on a sprite, first the plain function from time
 * to frame number and then a component playing in a world on a fake clock. The component test
 * starts a one-shot, steps the clock by hand, and follows the sprite name and the completion count
 * up to the last frame and beyond.
 */
#include <gtest/gtest.h>

#include "devtools/fakes/FakeClock.h"
#include "engine/Clock.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/FrameAnimation.h"

namespace dv {
namespace {

struct FrameCase {
    double seconds;
    int count;
    // Frames per second. A rate of 0 holds the first frame.
    float rate;
    bool loop;
    // Expected frame index, or -1 when there are no frames at all.
    int want;
};

class FrameAtTime : public testing::TestWithParam<FrameCase> {};

// The frame is the number of whole steps passed: 1.25 s at 10 per second is 12, which wraps to 0
// of 6 when looping and stays at 5 when not.
TEST_P(FrameAtTime, PicksTheFrame) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(FrameAnimation::FrameAt(c.seconds, c.count, c.rate, c.loop), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameAtTime,
                         testing::Values(FrameCase{0, 6, 10, true, 0}, FrameCase{0.099, 6, 10, true, 0},
                                         FrameCase{0.1, 6, 10, true, 1},  // exactly on the step
                                         FrameCase{0.55, 6, 10, true, 5}, FrameCase{0.6, 6, 10, true, 0},
                                         FrameCase{1.25, 6, 10, true, 0}, FrameCase{1.25, 6, 10, false, 5},
                                         FrameCase{0.3, 1, 10, true, 0}, FrameCase{5, 6, 0, true, 0},
                                         FrameCase{1, 0, 10, true, -1}));

TEST(FrameAnimation, PlaysOnTheFrameClockAndStopsOnTheLastFrame) {
    World world;
    world.CreateScene("Test");
    FakeClock clock;
    GameObject* star = world.CreateObject("Star");
    auto* sprite = star->AddComponent<SpriteRenderer>();
    auto* anim = star->AddComponent<FrameAnimation>();
    // Four frames, named by number from Star/0 to Star/3.
    anim->SetFolder("Images/Effects/Star", 4);
    anim->SetFrameRate(10);
    anim->SetLoop(false);
    int completions = 0;
    anim->AddCompleteListener(star, [&] { ++completions; });
    auto step = [&](double dt) {
        clock.Advance(dt);
        world.Step(clock.DeltaTime());
    };
    // Shows frame 0 at once, before a step has run.
    anim->Play();
    EXPECT_EQ(sprite->Sprite(), "Images/Effects/Star/0");
    step(0.1);
    EXPECT_EQ(sprite->Sprite(), "Images/Effects/Star/1");
    // Time adds up across steps: 0.1 + 0.15 = 0.25 s, which is frame 2.
    step(0.15);
    EXPECT_EQ(sprite->Sprite(), "Images/Effects/Star/2");
    EXPECT_EQ(completions, 0);
    // Reaches 0.75 s, past the end at 0.4, so the last frame is held and completion fires once.
    step(0.5);
    EXPECT_EQ(sprite->Sprite(), "Images/Effects/Star/3");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(anim->Playing());
    step(1);
    EXPECT_EQ(completions, 1);

    anim->ShowFrame(9);  // past the end: the last frame, held
    EXPECT_EQ(anim->CurrentFrame(), 3);
    // Replaces the folder's frames with an explicit list, and ShowFrame then counts within that.
    anim->SetFrames({"Images/Gameplay/MineLevel/Box/0", "Images/Gameplay/MineLevel/Box/1"});
    anim->ShowFrame(1);
    EXPECT_EQ(sprite->Sprite(), "Images/Gameplay/MineLevel/Box/1");
}

}  // namespace
}  // namespace dv
