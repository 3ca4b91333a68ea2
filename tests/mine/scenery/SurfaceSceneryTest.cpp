// The moving scenery over each continent's surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/names/Const.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "mine/scenery/CloudController.h"
#include "mine/scenery/SunController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// The first mine of `continent`, one shaft bought.
auto OnContinent(int continent) {
    return [continent](MemoryPreferenceStore& store) {
        SavegameData save;
        const int order = continent * 5;
        save.Mines.resize(static_cast<size_t>(order) + 1);
        save.CurrentMine = order;
        save.CurrentMineUnlocked = order;
        save.CurrentContinentUnlocked = continent;
        save.Mines[static_cast<size_t>(order)].CorridorLevel = {1};
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

struct SceneryStage : ShellStage {
    explicit SceneryStage(int continent) : ShellStage(OnContinent(continent)) { BootIntoMine(); }
    GameObject& Scenery() { return *GetWorld().Find("Underground/Scenery"); }
    std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> found;
        GameObject& scenery = Scenery();
        for (size_t i = 0; i < scenery.ChildCount(); ++i)
            if (scenery.Child(i)->Name() == name) found.push_back(scenery.Child(i));
        return found;
    }
    static float X(const GameObject* o) { return o->GetTransform().LocalPosition().x; }
    static float Y(const GameObject* o) { return o->GetTransform().LocalPosition().y; }
};

const float kHalfScreen = CONST::Screen.SCREEN_WIDTH / 2;

TEST(SurfaceScenery, EachContinentHasItsOwnTouch) {
    struct Case {
        int continent;
        const char* own;
        const char* sprite;
        size_t count;
    };
    const Case cases[] = {
        {0, "Bird", "Images/Gameplay/Continent/Grass/bird", 2},
        {1, "SandCloud", "Images/Gameplay/Continent/Sand/sandCloud", 2},
        {2, "Petal", "Images/Gameplay/Continent/Sakura/petal", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        SceneryStage stage(c.continent);
        const auto own = stage.Named(c.own);
        ASSERT_EQ(own.size(), c.count);
        EXPECT_EQ(own[0]->GetComponent<SpriteRenderer>()->Sprite(), c.sprite);
        EXPECT_EQ(stage.Named("Cloud").size(), 2u);
        EXPECT_EQ(stage.Named("Sun").size(), 1u);
        for (const char* other : {"Bird", "SandCloud", "Petal"}) {
            if (std::string(other) != c.own) {
                EXPECT_TRUE(stage.Named(other).empty()) << other;
            }
        }
    }
}

// The two strips of sand slide left end to end: at every frame the screen is covered.
TEST(SurfaceScenery, BlowingSandAlwaysCoversTheScreen) {
    SceneryStage stage(1);
    const auto strips = stage.Named("SandCloud");
    ASSERT_EQ(strips.size(), 2u);
    const float width = 10.8f;
    const float start = SceneryStage::X(strips[0]);
    for (int frame = 0; frame < 3000; ++frame) {  // more than two whole turns of a strip
        stage.Frame();
        float a = SceneryStage::X(strips[0]), b = SceneryStage::X(strips[1]);
        if (a > b) std::swap(a, b);
        ASSERT_NEAR(b - a, width, 1e-3) << frame;
        ASSERT_LE(a - width / 2, -kHalfScreen) << frame;
        ASSERT_GE(b + width / 2, kHalfScreen) << frame;
    }
    EXPECT_NE(SceneryStage::X(strips[0]), start);
}

// Clouds and birds cross from right to left and come round from beyond the
// right edge, never appearing out of nowhere on screen.
TEST(SurfaceScenery, CloudsComeRoundFromOffScreen) {
    SceneryStage stage(0);
    std::vector<GameObject*> drifting = stage.Named("Cloud");
    for (GameObject* bird : stage.Named("Bird")) drifting.push_back(bird);
    std::vector<float> last;
    for (GameObject* o : drifting) last.push_back(SceneryStage::X(o));
    std::vector<int> wraps(drifting.size(), 0);
    for (int frame = 0; frame < 6000; ++frame) {
        stage.Frame();
        for (size_t i = 0; i < drifting.size(); ++i) {
            const float x = SceneryStage::X(drifting[i]);
            const float width = drifting[i]->GetComponent<CloudController>()->Width();
            if (x > last[i]) {
                ++wraps[i];
                EXPECT_GE(x, kHalfScreen + width / 2 - 1e-3) << drifting[i]->Name();
            } else {
                EXPECT_GE(x, -kHalfScreen - width / 2 - 0.1f) << drifting[i]->Name();
            }
            last[i] = x;
        }
    }
    for (size_t i = 0; i < drifting.size(); ++i) EXPECT_GT(wraps[i], 0) << drifting[i]->Name();
}

// Coming round (a cloud, a bird) or landing (a petal) draws from the game's
// random source, which the rest of the game shares: stepped frame by frame or
// as a headless run jumps, the scenery must draw on the same frames and end
// where the other ends, on every continent.
TEST(SurfaceScenery, SceneryDrawsOnTheSameFramesWhenTimeJumps) {
    // One stage at a time: the game's services (clock, random source) are installed per stage.
    struct End {
        int64_t frames;
        uint64_t steps;
        std::vector<float> xs, ys;
        double nextDraw;
    };
    const auto play = [](int continent, bool jump) {
        SceneryStage stage(continent);
        jump ? stage.RunUnwatched(600) : stage.Run(600);
        End end{stage.clock.FrameCount(), stage.GetWorld().FrameCount(), {}, {}, 0};
        for (const char* name : {"Cloud", "Bird", "SandCloud", "Petal"})
            for (GameObject* o : stage.Named(name)) {
                end.xs.push_back(SceneryStage::X(o));
                end.ys.push_back(SceneryStage::Y(o));
            }
        end.nextDraw = stage.random.Value();
        return end;
    };
    for (const int continent : {0, 1, 2}) {
        SCOPED_TRACE(continent);
        const End single = play(continent, false), jumped = play(continent, true);
        EXPECT_EQ(jumped.frames, single.frames);
        EXPECT_EQ(jumped.xs, single.xs);
        EXPECT_EQ(jumped.ys, single.ys);
        EXPECT_EQ(jumped.nextDraw, single.nextDraw);
        // Nothing on the surface asks for every frame: the jumps skip most of them.
        EXPECT_LT(jumped.steps * 4, single.steps);
    }
}

TEST(SurfaceScenery, PetalsFallBetweenTheSkyAndTheGround) {
    SceneryStage stage(2);
    const auto petals = stage.Named("Petal");
    ASSERT_FALSE(petals.empty());
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 3000; ++frame) {
        stage.Frame();
        for (GameObject* petal : petals) {
            const float y = SceneryStage::Y(petal);
            ASSERT_TRUE(std::isfinite(y));
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    EXPECT_GE(lowest, 3.8f) << "petals stop at the ground";
    EXPECT_LE(highest, 7.41f) << "and start again just above the sky";
    EXPECT_LT(lowest, 4.5f) << "they do reach the ground";
}

// The glow starts fully transparent, then fades in and out.
TEST(SurfaceScenery, TheSunsGlowStartsClearAndBreathes) {
    SceneryStage stage(0);
    const SpriteRenderer& glow = *stage.Named("Sun")[0]->FindChild("Glow")->GetComponent<SpriteRenderer>();
    // The boot has run the scene a few frames: the glow is just starting.
    EXPECT_LT(glow.Tint().a, 0.2f);
    stage.Run(SunController::kBreathSeconds);
    EXPECT_GT(glow.Tint().a, SunController::kGlowAlpha - 0.2f);
    stage.Run(SunController::kBreathSeconds);
    EXPECT_LT(glow.Tint().a, 0.2f);
}

}  // namespace
}  // namespace dv::test
