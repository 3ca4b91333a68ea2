#include "mine/scenery/UndergroundController.h"

#include <array>
#include <string>

#include "data/names/Const.h"
#include "data/names/DataResources.h"
#include "data/names/Scene.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteScatter.h"
#include "engine/World.h"
#include "mine/stations/CorridorController.h"
#include "mine/MineLayout.h"
#include "mine/scenery/StarTwinkle.h"

namespace dv {

namespace IMG = DATA_RESOURCES::IMAGE;
using MineLayout::AddSprite;

namespace {

// Everything here sits behind the tunnel walls (-25); the sky (-30) and the
// surface in front of it hide what reaches above the first shaft's row.
constexpr int kDeepestOrder = -63;
constexpr int kOreOrder = -32;
constexpr int kBigOreOrder = -31;
// The deep rows' lumps lie in the lower three quarters of their row.
constexpr float kLumpBand = 2.475f;
// A stone field's rows share this height between them.
constexpr float kFieldHeight = 16.5f;

// The big lumps of the deepest rows, shaded further still, so the ore reads as rock far off
// rather than as loose pieces in front of the shafts.
constexpr float kLumpShade = 0.75f;

// One row's or one field's pieces, drawn together in `order`.
SpriteScatter& AddScatter(GameObject& group, const std::string& name, int order) {
    auto* scatter = group.GetWorld().CreateObject(name, &group)->AddComponent<SpriteScatter>();
    scatter->SetSortingOrder(order);
    return *scatter;
}

void AddPiece(SpriteScatter& scatter, const UndergroundController::Pieces& pieces, float x, float y,
              float scale, Color tint, Random& random) {
    SpriteScatter::Piece piece;
    piece.sprite = pieces[static_cast<size_t>(random.Range(0, 3))];
    piece.position = {x, y};
    piece.degrees = static_cast<float>(random.Range(0, 360));
    piece.scale = scale;
    // The ore takes its row's shade, so the deep rows' pieces darken with their rock.
    piece.tint = tint;
    scatter.Add(std::move(piece));
}

}  // namespace

float UndergroundController::BackgroundY(int k) {
    return SCENE_CONST::tierBackgroundStartY - kRowHeight * static_cast<float>(k);
}

int UndergroundController::BackgroundOrder(int k) {
    return kDeepestOrder + (kBackgrounds - 1 - k);
}

UndergroundController::BackgroundLook UndergroundController::LookOf(int k) {
    constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
    if (k <= 10) return {false, kWhite};
    if (k <= 20) return {false, {0.9f, 0.9f, 0.9f, 1.f}};
    if (k <= 25) return {true, kWhite};
    return {true, {0.7f, 0.7f, 0.7f, 1.f}};
}

std::string UndergroundController::RockPicture(int continent, int k) {
    return LookOf(k).deep ? IMG::GAMEPLAY_CONTINENT_TIER_BACKGROUND_DEEP(continent)
                          : IMG::GAMEPLAY_CONTINENT_TIER_BACKGROUND(continent);
}

int UndergroundController::MinOre(int k) {
    return 3 * ((k / 5) * (k / 5) + 1);
}
int UndergroundController::MaxOre(int k) {
    return 5 * ((k / 5) * (k / 5) + 1) - 1;
}

UndergroundController& UndergroundController::Build(GameObject& underground, int continent,
                                                    std::string_view mineName, Random& random) {
    GameObject* object = underground.GetWorld().CreateObject("Rock", &underground);
    // Background k lies on shaft k's row (row 0 behind the top rock).
    object->GetTransform().SetLocalPosition({0, CorridorController::ShaftY(0) - BackgroundY(0)});
    auto* rock = object->AddComponent<UndergroundController>();
    rock->Build(continent, mineName, random);
    return *rock;
}

void UndergroundController::Build(int continent, std::string_view mineName, Random& random) {
    World& world = GetWorld();
    backgrounds_ = world.CreateObject("TierBackgroundGroup", &GetGameObject());
    ore_ = world.CreateObject("BackgroundMineMaterialGroup", &GetGameObject());
    bigOre_ = world.CreateObject("BackgroundBigMineGroup", &GetGameObject());
    const Pieces pieces = IMG::GAMEPLAY_RESOURCE_LIST(mineName);
    for (int k = 0; k < kBackgrounds; ++k) {
        GameObject& background = AddSprite(*backgrounds_, "TierBackground", RockPicture(continent, k), 0,
                                           BackgroundY(k), BackgroundOrder(k));
        background.GetComponent<SpriteRenderer>()->SetTint(LookOf(k).tint);
        if (k <= kLastOreRow)
            ScatterOre(k, pieces, random);
        else
            ScatterLumps(k, pieces, random);
    }
    constexpr std::array<int, 3> kFieldRows = {10, 15, 20};
    for (size_t f = 0; f < kFieldRows.size(); ++f)
        LayStoneField(static_cast<int>(f) + 2, BackgroundY(kFieldRows[f]), LookOf(kFieldRows[f]).tint, pieces,
                      random);
}

void UndergroundController::ScatterOre(int k, const Pieces& pieces, Random& random) {
    const float width = CONST::Screen.SCREEN_WIDTH;
    const float halfWidth = width / 2;
    const int count = random.Range(MinOre(k), MaxOre(k) + 1);
    const float y = BackgroundY(k);
    const Color tint = LookOf(k).tint;
    SpriteScatter& ore = AddScatter(*ore_, "Ore" + std::to_string(k), kOreOrder);
    for (int i = 0; i < count; ++i) {
        const float x = 0.1f - halfWidth + width / static_cast<float>(count) * static_cast<float>(i);
        AddPiece(ore, pieces, x, y + random.Between(0.f, kRowHeight), random.Between(0.1f, 0.2f), tint,
                 random);
    }
}

void UndergroundController::ScatterLumps(int k, const Pieces& pieces, Random& random) {
    const float width = CONST::Screen.SCREEN_WIDTH;
    const float halfWidth = width / 2;
    const int count = random.Range(20, 25);
    const float column = width / static_cast<float>(count / 3);
    const float y = BackgroundY(k);
    const std::string name = "Ore" + std::to_string(k);
    SpriteScatter& ore = AddScatter(*ore_, name, kOreOrder);
    SpriteScatter& big = AddScatter(*bigOre_, "Big" + name, kBigOreOrder);
    const Color tint = LookOf(k).tint;
    const Color lumpTint = tint * Color{kLumpShade, kLumpShade, kLumpShade, 1.f};
    auto x = [&](int i) {
        return column * static_cast<float>(i) / 3 + random.Between(-column / 5, column / 2) - halfWidth;
    };
    // Odd pieces come out twice as large, so the row is not all one size.
    auto sizeOf = [](int i) { return i % 2 == 0 ? 1.f : 2.f; };
    for (int i = 0; i < count; ++i) {
        const float e = sizeOf(i);
        const float px = x(i);
        AddPiece(ore, pieces, px, y + random.Between(0.f, kLumpBand), random.Between(0.1f * e, 0.2f * e),
                 tint, random);
    }
    for (int i = 0; i < count; ++i) {
        const float e = sizeOf(i);
        const float px = x(i);
        AddPiece(big, pieces, px, y + random.Between(0.f, kLumpBand), random.Between(0.4f * e, 0.5f * e),
                 lumpTint, random);
        // The glints are objects of their own, as each fades in and out; drawn after the row's lumps, over
        // them.
        if (i % 3 == 0)
            StarTwinkle::Place(*bigOre_, column * static_cast<float>(i) / 3 - halfWidth, y, column,
                               kRowHeight, kBigOreOrder, random);
    }
}

void UndergroundController::LayStoneField(int sizeIndex, float height, Color tint, const Pieces& pieces,
                                          Random& random) {
    const float width = CONST::Screen.SCREEN_WIDTH;
    const float halfWidth = width / 2;
    const float s = static_cast<float>(sizeIndex);
    const float rowStep = kFieldHeight / s;
    SpriteScatter& field = AddScatter(*bigOre_, "Stone", kBigOreOrder);
    for (int r = 0; r < sizeIndex; ++r) {
        // The smallest field may leave a row bare.
        const int count = random.Range(sizeIndex - 2, 5);
        if (count == 0) continue;
        const float spacing = width / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float x = 0.5f + 0.1f * s - halfWidth + spacing * static_cast<float>(i) +
                            random.Between(0.f, spacing / 2);
            const float y = height - rowStep * static_cast<float>(r) - random.Between(0.f, rowStep / 2);
            AddPiece(field, pieces, x, y, random.Between(0.5f + 0.1f * s, 0.5f + 0.2f * s), tint, random);
        }
    }
}

DV_REGISTER_COMPONENT(UndergroundController);

}  // namespace dv
