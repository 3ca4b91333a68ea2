// Scenery drawn as one scatter must look exactly as the same pictures on objects of their own.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessStage.h"
#include "engine/Painter.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteScatter.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// Each row gives sprite path, position, degrees, scale and tint. Both ways of drawing are filled
// from this one table, in the same order, so the two pictures start from equal input.
const SpriteScatter::Piece kPieces[] = {
    {"Images/Demo/Gem", {0, 0}, 0, 1, {1, 1, 1, 1}},
    {"Images/Demo/Star", {1.5f, 2}, 30, 0.7f, {1, 0.6f, 0.6f, 1}},
    {"Images/Demo/Gem", {-2, -1.2f}, 200, 1.3f, {1, 1, 1, 0.5f}},
    {"Images/Demo/Star", {-1, 1.5f}, 0, 0.5f, {1, 1, 1, 0}},  // faded out: shows nothing
    {"Images/Demo/Gem", {0, -40}, 45, 1, {1, 1, 1, 1}},       // far below the screen
};

// Gives the sprites and the scatter equal parents, moved and scaled away from the defaults. A
// scatter that ignored its own object's transform would then land in a different place from the
// sprites and fail the comparison.
GameObject* Holder(test::HeadlessStage& stage, const char* name) {
    GameObject* o = stage.world.CreateObject(name);
    o->GetTransform().SetLocalPosition({0.3f, -0.4f});
    o->GetTransform().SetLocalScale(1.2f);
    return o;
}

// Draws the stage's current list and reads it back through a PNG file. The caller owns the surface
// and must free it; null means that saving or loading failed.
SDL_Surface* Shot(test::HeadlessStage& stage, const fs::path& file) {
    stage.target->BeginFrame();
    Painter painter(stage.target->Renderer(), stage.target->DrawLetterbox());
    stage.List().Draw(painter);
    if (!stage.target->SavePng(file.string())) return nullptr;
    return IMG_Load(file.c_str());
}

TEST(SpriteScatter, DrawsEachPieceAsASpriteOfItsOwnWould) {
    test::HeadlessStage stage;
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path dir = fs::path(testing::TempDir()) / ("scatter_" + std::to_string(getpid()));
    fs::create_directories(dir);

    GameObject* sprites = Holder(stage, "Sprites");
    for (const SpriteScatter::Piece& piece : kPieces) {
        GameObject* o = stage.world.CreateObject("Piece", sprites);
        o->GetTransform().SetLocalPosition(piece.position);
        o->GetTransform().SetLocalRotation(piece.degrees);
        o->GetTransform().SetLocalScale(piece.scale);
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->SetSprite(piece.sprite);
        sprite->SetTint(piece.tint);
    }
    GameObject* scattered = Holder(stage, "Scatter");
    auto* scatter = scattered->AddComponent<SpriteScatter>();
    for (const SpriteScatter::Piece& piece : kPieces) scatter->Add(piece);

    // Both holders live in the same world, so just one may be active for each shot; otherwise both
    // pictures would hold both sets of scenery and match whatever the scatter did.
    scattered->SetActive(false);
    SDL_Surface* want = Shot(stage, dir / "sprites.png");
    sprites->SetActive(false);
    scattered->SetActive(true);
    SDL_Surface* got = Shot(stage, dir / "scatter.png");
    ASSERT_NE(want, nullptr);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(want->w, got->w);
    ASSERT_EQ(want->h, got->h);
    int differing = 0, lit = 0;
    for (int y = 0; y < want->h; ++y) {
        // Rows are found by pitch, since a surface may pad its rows beyond the width of the
        // pixels. Each surface uses its own pitch.
        const auto* a = static_cast<const Uint8*>(want->pixels) + y * want->pitch;
        const auto* b = static_cast<const Uint8*>(got->pixels) + y * got->pitch;
        // x steps over bytes, not pixels, so both counters count colour channels.
        for (int x = 0; x < want->w * want->format->BytesPerPixel; ++x) {
            if (a[x] != 0) ++lit;
            // Small rounding differences are let through: 100 against 108 passes, 100 against 109
            // counts as differing.
            if (std::abs(int(a[x]) - int(b[x])) > 8) ++differing;
        }
    }
    SDL_FreeSurface(want);
    SDL_FreeSurface(got);
    fs::remove_all(dir);
    EXPECT_GT(lit, 10000);  // the pictures did draw
    EXPECT_EQ(differing, 0);
}

TEST(SpriteScatter, BoundsHoldEveryPieceAsTurnedAndFollowNewPieces) {
    test::HeadlessStage stage;
    auto* scatter = stage.world.CreateObject("Scatter")->AddComponent<SpriteScatter>();
    const DrawContext world{stage.textures, 100.f};
    // With no pieces there is nothing to enclose, so the result is empty rather than a rectangle
    // of zero size.
    EXPECT_FALSE(scatter->LocalBounds(world));

    const Texture* gem = stage.textures.Get("Images/Demo/Gem");
    ASSERT_NE(gem, nullptr);
    const float w = gem->width / 100.f, h = gem->height / 100.f;
    // Turned a quarter, the picture's width runs up the screen.
    scatter->Add({"Images/Demo/Gem", {1, 0}, 90, 1, {1, 1, 1, 1}});
    auto bounds = scatter->LocalBounds(world);
    ASSERT_TRUE(bounds);
    // The position is the picture's centre, and x and y are the lower left corner. A gem of 200 by
    // 100 pixels would have w 2 and h 1, so the turned bounds would be x 0.5, y -1, width 1 and
    // height 2.
    EXPECT_NEAR(bounds->x, 1 - h / 2, 1e-4f);
    EXPECT_NEAR(bounds->y, -w / 2, 1e-4f);
    EXPECT_NEAR(bounds->width, h, 1e-4f);
    EXPECT_NEAR(bounds->height, w, 1e-4f);

    // Scale 2 makes half the picture's size equal to w and h, so this piece sets the left edge at
    // -3 - w and the top at 5 + h. The right and bottom edges still come from the first piece,
    // which shows that bounds are joined and not replaced.
    scatter->Add({"Images/Demo/Gem", {-3, 5}, 0, 2, {1, 1, 1, 1}});
    bounds = scatter->LocalBounds(world);
    ASSERT_TRUE(bounds);
    EXPECT_NEAR(bounds->x, -3 - w, 1e-4f);
    EXPECT_NEAR(bounds->y + bounds->height, 5 + h, 1e-4f);
    EXPECT_NEAR(bounds->x + bounds->width, 1 + h / 2, 1e-4f);
    EXPECT_NEAR(bounds->y, -w / 2, 1e-4f);
}

}  // namespace
}  // namespace dv
