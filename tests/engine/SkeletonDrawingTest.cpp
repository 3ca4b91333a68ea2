/*
 * Checks that a posed skeleton reaches the screen in the right place and colours. The rig has a
 * single part, so a pixel at the part's expected centre tells whether it was drawn there. PixelAt
 * draws the stage, saves it as a PNG and reads one pixel back. The other tests look at the
 * renderer's bounds and at a skeleton set up from a template.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "HeadlessStage.h"
#include "SkeletonRig.h"
#include "engine/Painter.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace dv {
namespace {

// One white 20 × 20 part a world unit (100 rig pixels) right of the origin,
// on a bone that the "turn" animation swings round to the top.
const char* const kSideRig = R"({
  "bones": [{"name": "root"}, {"name": "side", "parent": "root", "x": 100}],
  "slots": [{"name": "part", "bone": "side", "attachment": "part", "color": "#FF00FFFF"}],
  "skins": {"default": {"part": {"part": {"sprite": "Images/White"}}}},
  "animations": {"turn": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}}
})";

class SkeletonDrawing : public testing::Test {
protected:
    SkeletonDrawing() {
        assets.Write("Skeletons/Side.json", kSideRig);
        // The picture is white so that the pixels show the slot colour and the tint unchanged.
        test::WritePicture(assets, "Images/White.png", {255, 255, 255, 255}, 20, 20);
        skeleton = stage.world.CreateObject("Character")->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeleton("Skeletons/Side");
    }

    SDL_Color PixelAt(int x, int y) {
        // Each call draws a new frame, so a part from an earlier case is not left at its old spot.
        stage.target->BeginFrame();
        Painter painter(stage.target->Renderer(), stage.target->DrawLetterbox());
        stage.List().Draw(painter);
        const std::string shot = (assets.Root() / "shot.png").string();
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns one.
        EXPECT_TRUE(stage.target->SavePng(shot));
        SDL_Surface* image = IMG_Load(shot.c_str());
        SDL_Color c{};
        Uint32 pixel;
        // Rows are stepped by pitch, which may include padding, and x * 4 counts on four bytes a
        // pixel.
        std::memcpy(&pixel, static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4, 4);
        SDL_GetRGBA(pixel, image->format, &c.r, &c.g, &c.b, &c.a);
        SDL_FreeSurface(image);
        return c;
    }

    test::HeadlessStage stage;
    test::TempAssets assets;  // after the stage, whose asset root it replaces
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonDrawing, PartsLandAtTheirBonesTintedBySkeletonAndSlot) {
    struct Case {
        const char* what;
        bool flip;
        Color tint;
        float turnSeconds;  // into "turn"; negative: not playing
        int x, y;           // screen point of the part's centre
        SDL_Color expected;
    };
    const SDL_Color magenta{255, 0, 255, 255}, red{255, 0, 0, 255};
    const SDL_Color none{24, 18, 14, 255};  // the empty canvas
    // The origin is at screen (540, 960) and the part 100 pixels to its right, so at 640, or at
    // 440 when flipped. The quarter turn carries it to 100 above, y 860. Yellow tint times the
    // magenta slot leaves only red: (1, 1, 0) × (1, 0, 1) = (1, 0, 0).
    const Case cases[] = {
        {"set up: a unit right of the centre", false, {}, -1, 640, 960, magenta},
        {"nothing at the mirror point", false, {}, -1, 440, 960, none},
        {"flipped: a unit left", true, {}, -1, 440, 960, magenta},
        {"flipped: nothing right", true, {}, -1, 640, 960, none},
        {"tint times slot colour", false, {1, 1, 0, 1}, -1, 640, 960, red},
        {"root turned a quarter: above the centre", false, {}, 1, 540, 860, magenta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        skeleton->SetFlipX(c.flip);
        skeleton->SetColor(c.tint);
        // The skeleton is shared between cases, so flip, tint and track are each set anew.
        skeleton->ClearTrack();
        if (c.turnSeconds >= 0) {
            skeleton->SetAnimation("turn", false);
            skeleton->Advance(c.turnSeconds);
        }
        const SDL_Color got = PixelAt(c.x, c.y);
        EXPECT_NEAR(got.r, c.expected.r, 10);
        EXPECT_NEAR(got.g, c.expected.g, 10);
        EXPECT_NEAR(got.b, c.expected.b, 10);
    }
}

TEST_F(SkeletonDrawing, ItsAreaIsTheBoxAroundThePosedParts) {
    const DrawContext world{stage.textures, 100};
    auto* renderer = skeleton->GetGameObject().GetComponent<SkeletonRenderer>();
    ASSERT_NE(renderer, nullptr);  // added with the skeleton
    auto box = renderer->LocalBounds(world);
    ASSERT_TRUE(box);
    // The part is 20 pixels wide around x 100, so it spans 90 to 110 pixels, or 0.9 to 1.1 units.
    // Flipped, the box starts at -1.1.
    EXPECT_NEAR(box->x, 0.9f, 1e-4);
    EXPECT_NEAR(box->width, 0.2f, 1e-4);
    skeleton->SetFlipX(true);
    box = renderer->LocalBounds(world);
    EXPECT_NEAR(box->x, -1.1f, 1e-4);
}

TEST_F(SkeletonDrawing, TemplatesSetTheRigSkinAnimationAndLook) {
    assets.Write("Prefabs/Worker.json", R"({
      "name": "Worker",
      "components": [
        {"type": "SkeletonAnimation", "skeleton": "Skeletons/Side", "animation": "turn", "loop": false,
         "timeScale": 2, "flipX": true, "color": "#808080"},
        {"type": "SkeletonRenderer", "sortingOrder": 7}
      ]
    })");
    GameObject* worker = stage.world.Instantiate("Prefabs/Worker");
    auto* s = worker->GetComponent<SkeletonAnimation>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->CurrentAnimation(), "turn");
    EXPECT_TRUE(s->FlipX());
    EXPECT_FLOAT_EQ(s->TimeScale(), 2);
    // The skeleton brings a renderer of its own; the one in the template has to configure that one
    // and not add a second.
    EXPECT_EQ(worker->GetComponents<SkeletonRenderer>().size(), 1u);
    EXPECT_EQ(worker->GetComponent<SkeletonRenderer>()->SortingOrder(), 7);
    stage.world.Step(0.25);  // half of "turn" at double speed
    const Vector2 side = s->BonePosition("side");
    // 0.25 s at double speed is 0.5 s of the turn, so 45 degrees. The flip makes x negative: about
    // (-70.7, 70.7), in rig pixels and not world units.
    EXPECT_NEAR(side.x, -100 * std::cos(3.14159265f / 4), 1e-3);
    EXPECT_NEAR(side.y, 100 * std::sin(3.14159265f / 4), 1e-3);
}

}  // namespace
}  // namespace dv
