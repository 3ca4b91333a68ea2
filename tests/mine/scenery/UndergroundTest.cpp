// The rock behind the shafts: its rows, their ore and the deep rows' glints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/names/DataResources.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteScatter.h"
#include "engine/World.h"
#include "mine/stations/CorridorController.h"
#include "mine/MineController.h"
#include "mine/scenery/StarTwinkle.h"
#include "mine/rocks/TierRocks.h"
#include "mine/scenery/UndergroundController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// Saves a single mine with kShafts shafts, each at level 1. The count is a template argument
// because UndergroundStage takes a plain function pointer, which a lambda capturing the count
// could not become.
template <int kShafts>
void FirstMineWithShafts(MemoryPreferenceStore& store) {
    SavegameData save;
    save.Mines.resize(1);
    save.Mines[0].CorridorLevel.assign(kShafts, 1);
    store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
}

// The constructor boots into the mine, so the rock is already laid when a test body starts. By
// default the mine has one shaft; tests that look inside deeper shafts must ask for more.
struct UndergroundStage : ShellStage {
    explicit UndergroundStage(void (*prepare)(MemoryPreferenceStore&) = FirstMineWithShafts<1>)
        : ShellStage(prepare) {
        BootIntoMine();
    }
    UndergroundController& Rock() { return *GetWorld().FindObjectOfType<UndergroundController>(); }
    // Looks at direct children only and keeps their order; use Descendant for anything nested
    // deeper.
    static std::vector<GameObject*> Named(GameObject& group, const std::string& name) {
        std::vector<GameObject*> found;
        for (size_t i = 0; i < group.ChildCount(); ++i)
            if (group.Child(i)->Name() == name) found.push_back(group.Child(i));
        return found;
    }
    // The pieces of the scatter named `name`; none if there is no such scatter.
    static std::vector<SpriteScatter::Piece> Pieces(GameObject& group, const std::string& name) {
        std::vector<SpriteScatter::Piece> found;
        // Several objects may share the name, so their pieces are joined into one list. Objects
        // without a scatter add nothing.
        for (GameObject* o : Named(group, name))
            if (auto* scatter = o->GetComponent<SpriteScatter>())
                found.insert(found.end(), scatter->Pieces().begin(), scatter->Pieces().end());
        return found;
    }
    // The first object of that name at or below `o`, depth first.
    static GameObject* Descendant(GameObject& o, const std::string& name) {
        if (o.Name() == name) return &o;
        for (size_t i = 0; i < o.ChildCount(); ++i)
            if (GameObject* found = Descendant(*o.Child(i), name)) return found;
        return nullptr;
    }
    // Asks for the Drawable base, so that sprites and scatters can be compared by the same number.
    // The object must have one, as the result is used unchecked.
    static int Order(GameObject* o) { return o->GetComponent<Drawable>()->SortingOrder(); }
};

// The drawing order of the tunnel walls, which every piece of scenery must stay behind.
constexpr int kWallOrder = -25;

TEST(Underground, BackgroundsLineUpWithTheShaftRowsAndDarkenWithDepth) {
    UndergroundStage stage;
    GameObject& backgrounds = stage.Rock().Backgrounds();
    // Rows 0 to 30: one above the first shaft, then one for each shaft down to 30.
    ASSERT_EQ(backgrounds.ChildCount(), 31u);
    const std::string light = DATA_RESOURCES::IMAGE::GAMEPLAY_CONTINENT_TIER_BACKGROUND(0);
    const std::string deep = DATA_RESOURCES::IMAGE::GAMEPLAY_CONTINENT_TIER_BACKGROUND_DEEP(0);
    struct Case {
        int k;
        float localY;
        bool deep;
        float grey;
    };
    // The rows are 3.3 apart, so row k lies at 3.04 - 3.3 * k: row 10 at 3.04 - 33 = -29.96. The
    // cases stand on both sides of each change: darker from 11, the deep picture at full
    // brightness from 21, darker again from 26.
    const Case cases[] = {
        {0, 3.04f, false, 1.f},     {10, -29.96f, false, 1.f}, {11, -33.26f, false, 0.9f},
        {20, -62.96f, false, 0.9f}, {21, -66.26f, true, 1.f},  {25, -79.46f, true, 1.f},
        {26, -82.76f, true, 0.7f},  {30, -95.96f, true, 0.7f},
    };
    const int topOrder = UndergroundStage::Order(backgrounds.Child(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        GameObject* background = backgrounds.Child(static_cast<size_t>(c.k));
        EXPECT_NEAR(background->GetTransform().LocalPosition().y, c.localY, 1e-4f);
        // On screen, row k is the rock of shaft k.
        if (c.k > 0) {
            EXPECT_NEAR(background->GetTransform().Position().y, CorridorController::ShaftY(c.k), 1e-4f);
        }
        // Each row is drawn one step behind the row above it, so row 30 ends up 30 below the top
        // one. All of them must still stay behind the walls.
        EXPECT_EQ(UndergroundStage::Order(background), topOrder - c.k);
        EXPECT_LT(UndergroundStage::Order(background), kWallOrder);
        const SpriteRenderer* sprite = background->GetComponent<SpriteRenderer>();
        EXPECT_EQ(sprite->Sprite(), c.deep ? deep : light);
        EXPECT_EQ(sprite->Tint(), (Color{c.grey, c.grey, c.grey, 1.f}));
    }
}

// Beyond each shaft's face lies the rock of its own row, as dark as the rock around the shaft.
TEST(Underground, TheRockBeyondEachShaftsFaceIsTheRockOfItsRow) {
    // The deepest case is tier 26, and a shaft has to be bought before its face can be looked up.
    UndergroundStage stage(FirstMineWithShafts<26>);
    MineController& mine = *stage.GetWorld().FindObjectOfType<MineController>();
    struct Case {
        int tier;
        bool deep;
        float grey;
    };
    // One tier from each band of picture and grey, with the same values that the backgrounds of
    // those rows have.
    const Case cases[] = {{3, false, 1.f}, {15, false, 0.9f}, {23, true, 1.f}, {26, true, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        ASSERT_NE(mine.Column().Shaft(c.tier), nullptr);
        // Searches the shaft's whole tree, so the test does not depend on how deep the rock hangs
        // in it.
        GameObject* rock =
            UndergroundStage::Descendant(mine.Column().Shaft(c.tier)->GetGameObject(), "RockMass");
        ASSERT_NE(rock, nullptr);
        const SpriteRenderer* sprite = rock->GetComponent<SpriteRenderer>();
        EXPECT_EQ(sprite->Sprite(), c.deep ? DATA_RESOURCES::IMAGE::GAMEPLAY_CONTINENT_TIER_BACKGROUND_DEEP(0)
                                           : DATA_RESOURCES::IMAGE::GAMEPLAY_CONTINENT_TIER_BACKGROUND(0));
        EXPECT_EQ(sprite->Tint(), (Color{c.grey, c.grey, c.grey, 1.f}));
    }
}

TEST(Underground, OreCountsStayInRangeAndEveryPieceIsBehindTheWalls) {
    UndergroundStage stage;
    UndergroundController& rock = stage.Rock();
    struct Case {
        int k;
        int min, max;  // both included
    };
    // q = (k / 5)² + 1 for the ore rows; the deep rows always throw 20 to 24 lumps.
    const Case cases[] = {{0, 3, 4},     {4, 3, 4},    {5, 6, 9},   {14, 15, 24},
                          {25, 78, 129}, {26, 20, 24}, {30, 20, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        const auto ore = UndergroundStage::Pieces(rock.Ore(), "Ore" + std::to_string(c.k));
        EXPECT_GE(static_cast<int>(ore.size()), c.min);
        EXPECT_LE(static_cast<int>(ore.size()), c.max);
        // BackgroundY is the lower edge of the row here: each piece must lie between it and one
        // row height above, or ore would show in a neighbouring row.
        const float bottom = UndergroundController::BackgroundY(c.k);
        for (const SpriteScatter::Piece& piece : ore) {
            EXPECT_GE(piece.position.y, bottom);
            EXPECT_LE(piece.position.y, bottom + UndergroundController::kRowHeight);
        }
        // Below the last ore row each lump has a counterpart in the BigOre scatter, so the two
        // counts must agree whatever number was drawn.
        if (c.k > UndergroundController::kLastOreRow) {
            EXPECT_EQ(UndergroundStage::Pieces(rock.BigOre(), "BigOre" + std::to_string(c.k)).size(),
                      ore.size());
        }
    }
    EXPECT_FALSE(UndergroundStage::Named(rock.BigOre(), "Star").empty());
    EXPECT_FALSE(UndergroundStage::Pieces(rock.BigOre(), "Stone").empty());
    // The cases above cover only some rows; this pass takes every child of both groups. The
    // drawing order is checked for each child, the pieces only where there is a scatter.
    for (GameObject* group : {&rock.Ore(), &rock.BigOre()}) {
        for (size_t i = 0; i < group->ChildCount(); ++i) {
            GameObject* child = group->Child(i);
            SCOPED_TRACE(child->Name());
            EXPECT_LT(UndergroundStage::Order(child), kWallOrder);
            auto* scatter = child->GetComponent<SpriteScatter>();
            if (!scatter) continue;
            for (const SpriteScatter::Piece& piece : scatter->Pieces()) {
                ASSERT_TRUE(std::isfinite(piece.position.x) && std::isfinite(piece.position.y) &&
                            std::isfinite(piece.scale) && piece.scale > 0);
            }
        }
    }
}

// Each glint fades in over its fade time and out over the next, at its own pace and from its own point.
TEST(Underground, EachStarFadesInAndOutAtItsOwnPace) {
    UndergroundStage stage;
    std::vector<StarTwinkle*> stars;
    GameObject& big = stage.Rock().BigOre();
    for (GameObject* o : UndergroundStage::Named(big, "Star"))
        stars.push_back(o->GetComponent<StarTwinkle>());
    ASSERT_GE(stars.size(), 2u);
    bool samePace = true;
    // The pointers were collected unchecked, so each is tested before use.
    for (StarTwinkle* star : stars) {
        ASSERT_NE(star, nullptr);
        const double fade = star->FadeSeconds();
        EXPECT_GE(fade, StarTwinkle::kMinSeconds);
        EXPECT_LE(fade, StarTwinkle::kMaxSeconds);
        if (fade != stars[0]->FadeSeconds()) samePace = false;
        // Both start at the opposite end of the range, so the first samples replace them.
        float least = 1, most = 0;
        // Two fades make one whole cycle, so about 100 samples of a fiftieth of a fade see both
        // the darkest and the brightest moment. Much coarser steps could miss the extremes checked
        // below.
        for (double t = 100; t < 100 + 2 * fade; t += fade / 50) {
            const float glow = star->Glow(t);
            ASSERT_GE(glow, 0.f);
            ASSERT_LE(glow, 1.f);
            least = std::min(least, glow), most = std::max(most, glow);
            // One fade on, it is as bright as it was dark; two fades on, as it was.
            EXPECT_NEAR(star->Glow(t + fade), 1 - glow, 1e-3f);
            EXPECT_NEAR(star->Glow(t + 2 * fade), glow, 1e-3f);
        }
        EXPECT_LT(least, 0.01f);
        EXPECT_GT(most, 0.99f);
    }
    // One star with a different fade time is enough; equal times among some of them are allowed.
    EXPECT_FALSE(samePace);
    EXPECT_NE(stars[0]->Glow(100), stars[1]->Glow(100));
}

TEST(Underground, TheSameSeedLaysTheSameRockAndTheMarkersKeepTheirPlaces) {
    // The game's seeded random draws every piece, so a replay lays the same rock.
    auto layout = [](UndergroundStage& stage) {
        // Collects positions in child order, then piece order, so the comparison also notices the
        // same pieces laid in another sequence. Every child of the ore group must carry a scatter.
        std::vector<Vector2> placed;
        GameObject& ore = stage.Rock().Ore();
        for (size_t i = 0; i < ore.ChildCount(); ++i)
            for (const SpriteScatter::Piece& piece : ore.Child(i)->GetComponent<SpriteScatter>()->Pieces())
                placed.push_back(piece.position);
        return placed;
    };
    std::vector<Vector2> before;
    {
        // The inner block ends this stage before the next is built, since the game's services are
        // installed per stage. Only the copied positions live on.
        UndergroundStage earlier;
        before = layout(earlier);
    }
    // Despite its name this is the second stage built; it stays alive because the markers below
    // are read from it.
    UndergroundStage first;
    const std::vector<Vector2> after = layout(first);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // Exact equality is meant: the same seed and the same sequence of draws give identical
        // numbers, so any difference means that a draw was added, dropped or moved.
        EXPECT_EQ(before[i].x, after[i].x);
        EXPECT_EQ(before[i].y, after[i].y);
    }
    TierRocks& rocks = first.GetWorld().FindObjectOfType<MineController>()->Rocks();
    // Markers exist at every fifth shaft even though this mine has only one shaft bought.
    for (int shafts : {5, 10, 15, 20, 25}) {
        SCOPED_TRACE(shafts);
        GameObject* marker = rocks.Marker(shafts);
        ASSERT_NE(marker, nullptr);
        EXPECT_NEAR(marker->GetTransform().Position().y, TierRocks::RockY(shafts), 1e-4f);
        // Unlike the scenery, a marker must be drawn in front of the walls, or they would cover
        // it.
        EXPECT_GT(UndergroundStage::Order(marker), kWallOrder);
    }
}

}  // namespace
}  // namespace dv::test
