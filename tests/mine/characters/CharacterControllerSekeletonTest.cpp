#include <gtest/gtest.h>

#include <string>

#include "data/names/Animation.h"
#include "devtools/fakes/FakeClock.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "mine/characters/CharacterControllerSekeleton.h"

namespace dv {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A character dressed in the digger's rig, as the game's workers are.
class Character : public CharacterControllerSekeleton {
public:
    void DressAsDigger() { Dress(GetGameObject(), "Skeletons/Digger", 0); }
};

struct CharacterWorld {
    CharacterWorld() {
        Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
        world.CreateScene("Mine");
        scheduler.Attach(world);
        character = world.CreateObject("Digger")->AddComponent<Character>();
        character->DressAsDigger();
    }
    void RunUntil(double t) {
        while (clock.Time() + kFrame / 2 < t) {
            clock.Advance(kFrame);
            world.Step(clock.DeltaTime());
        }
    }
    std::string Playing() { return std::string(character->Skeleton()->CurrentAnimation()); }

    FakeClock clock;
    World world;
    Scheduler scheduler{clock};
    Character* character = nullptr;
};

class CharacterTest : public testing::Test, public CharacterWorld {};

// The repeat ends on game time: a device clock set a day forward or back in
// the middle changes nothing.
TEST_F(CharacterTest, ARepeatEndsAfterItsGameTimeWhateverTheWallClockDoes) {
    struct Case {
        const char* name;
        int64_t wallJumpSeconds;
    };
    const Case cases[] = {
        {"steady clock", 0}, {"clock set a day ahead", 86400}, {"clock set a day back", -86400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterWorld t;
        // "smash" lasts 0.8 s: a 2 s repeat plays it three times and stops at the end of the third.
        t.character->StartAnimation(2.0, ANIMATION::SMASH);
        t.RunUntil(1.0);
        t.clock.SetWallTicks(t.clock.NowTicks() + c.wallJumpSeconds * 10'000'000);
        t.RunUntil(1.9);
        EXPECT_TRUE(t.character->IsRunning());
        EXPECT_EQ(t.Playing(), ANIMATION::SMASH);
        t.RunUntil(2.5);
        EXPECT_FALSE(t.character->IsRunning());
    }
}

TEST_F(CharacterTest, AStartWhileRepeatingNeitherSwitchesNorExtends) {
    character->StartAnimation(1.0, ANIMATION::SMASH);
    RunUntil(0.5);
    character->StartAnimation(10.0, ANIMATION::DIG);
    EXPECT_EQ(character->RepeatedAnimation(), ANIMATION::SMASH);
    RunUntil(1.7);  // past the second play's end at 1.6
    EXPECT_FALSE(character->IsRunning());
    EXPECT_EQ(Playing(), ANIMATION::SMASH);
}

TEST_F(CharacterTest, ARepeatWithoutDurationRunsUntilStopped) {
    character->StartAnimation(0, ANIMATION::SMASH);
    RunUntil(30);
    EXPECT_TRUE(character->IsRunning());
    const TrackEntry* entry = character->Skeleton()->Current();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->loop);  // played once and again, not looped
    character->StopAnimation();
    EXPECT_FALSE(character->IsRunning());
    // A new repeat may start once the old one was stopped.
    character->StartAnimation(0, ANIMATION::DIG);
    EXPECT_EQ(Playing(), ANIMATION::DIG);
}

// A character finds its skeleton on a child, but not one that belongs to a
// character of its own standing inside it.
TEST_F(CharacterTest, ACharacterTakesTheFirstChildSkeletonNoOtherCharacterOwns) {
    GameObject* cabin = world.CreateObject("Cabin");
    auto* owner = cabin->AddComponent<Character>();
    GameObject* rider = world.CreateObject("Rider", cabin);
    rider->AddComponent<Character>()->DressAsDigger();
    EXPECT_EQ(owner->Skeleton(), nullptr);

    GameObject* own = world.CreateObject("Own", cabin);
    auto* skeleton = own->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeleton("Skeletons/Digger");
    EXPECT_EQ(owner->Skeleton(), skeleton);
    owner->FaceRight(true);
    EXPECT_TRUE(skeleton->FlipX());
}

}  // namespace
}  // namespace dv
