/*
 * Checks where a sprite's pixels land on the screen and in which order sprites are drawn. The
 * picture has four quadrants of different colours, so four samples tell a move, a flip, a turn and
 * a mirrored parent apart. Each placement builds a parent and a sprite on an offscreen stage,
 * draws one frame, saves it as a PNG and compares the pixels with the expected quadrants. The
 * order test draws nothing and reads the draw list.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "HeadlessStage.h"
#include "engine/Canvas.h"
#include "engine/Painter.h"
#include "engine/SpriteRenderer.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// The values index kColours and also give the place in the picture: column q % 2, row q / 2. The
// order has to stay the same in all three.
enum Quadrant { Red, Green, Blue, White };
constexpr SDL_Color kColours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};

// A 40 × 20 picture: red | green on top, blue | white below.
void WriteQuadrantPicture(const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    for (int q = 0; q < 4; ++q) {
        // Blue, for example, is 2: column 0 and row 1, so the rectangle starts at (0, 10).
        const SDL_Rect r{(q % 2) * 20, (q / 2) * 10, 20, 10};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, kColours[q].r, kColours[q].g, kColours[q].b, 255));
    }
    fs::create_directories(file.parent_path());
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// One row of the table below, which fills it by position, so the order of the members matters.
struct Placement {
    const char* name;
    // Puts a Canvas on the parent, and the position is then in canvas pixels and not world units.
    bool onCanvas = false;
    Vector2 position;
    float rotation = 0;
    Vector2 parentScale{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false, flipY = false;
    // Screen points and the quadrant colour expected at each.
    struct Sample {
        PixelPoint at;
        Quadrant colour;
    } samples[4];
};

class SpriteDrawing : public testing::TestWithParam<Placement> {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        root = fs::path(testing::TempDir()) / ("sprites_" + std::to_string(getpid()));
        WriteQuadrantPicture(root / "Images" / "Quad.png");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// Unturned at the world origin the picture covers screen x 520..560, y 950..970.
constexpr Placement::Sample kPlain[] = {
    {{530, 955}, Red}, {{550, 955}, Green}, {{530, 965}, Blue}, {{550, 965}, White}};

TEST_P(SpriteDrawing, PixelsLandWhereTheTransformSays) {
    const Placement& p = GetParam();
    test::HeadlessStage stage;
    // Set after the stage is made, because the stage sets an asset root of its own.
    Resources::SetRoot(root);
    GameObject* parent = stage.world.CreateObject("Parent");
    if (p.onCanvas) parent->AddComponent<Canvas>();
    // The scale goes on the parent and the rest on the sprite, so the test also covers how the two
    // transforms combine.
    parent->GetTransform().SetLocalScale(p.parentScale);
    GameObject* o = stage.world.CreateObject("Sprite", parent);
    o->GetTransform().SetLocalPosition(p.position);
    o->GetTransform().SetLocalRotation(p.rotation);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->SetSprite("Images/Quad");
    sprite->SetPivot(p.pivot);
    sprite->SetFlipX(p.flipX);
    sprite->SetFlipY(p.flipY);

    stage.target->BeginFrame();
    Painter painter(stage.target->Renderer(), stage.target->DrawLetterbox());
    stage.List().Draw(painter);
    const std::string shot = (root / "shot.png").string();
    ASSERT_TRUE(stage.target->SavePng(shot));
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr);
    for (const auto& sample : p.samples) {
        Uint8 r, g, b;
        // Rows are found by pitch, since a surface may pad them.
        const auto* row = static_cast<const Uint8*>(image->pixels) + int(sample.at.y) * image->pitch;
        Uint32 pixel;
        // Copied out byte by byte because the pixel pointer is to bytes and gives no promise of
        // alignment.
        std::memcpy(&pixel, row + int(sample.at.x) * 4, 4);
        SDL_GetRGB(pixel, image->format, &r, &g, &b);
        const SDL_Color want = kColours[sample.colour];
        // The point goes into the message because four samples share this line.
        EXPECT_NEAR(r, want.r, 10) << "at " << sample.at.x << "," << sample.at.y;
        EXPECT_NEAR(g, want.g, 10) << "at " << sample.at.x << "," << sample.at.y;
        EXPECT_NEAR(b, want.b, 10) << "at " << sample.at.x << "," << sample.at.y;
    }
    SDL_FreeSurface(image);
}

// The samples are the centres of the four quadrants, 10 pixels to the side and 5 above or below
// the picture's middle at (540, 960). After a quarter turn the picture is 20 wide and 40 high, so
// the offsets swap to 5 and 10. With the corner pivot it covers x 540 to 580 and y 940 to 960,
// which moves the samples 20 right and 10 up. The function at the end names each run after its
// placement, so a name has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Placements, SpriteDrawing,
    testing::Values(
        Placement{"Plain",
                  false,
                  {},
                  0,
                  {1, 1},
                  {0.5f, 0.5f},
                  false,
                  false,
                  {kPlain[0], kPlain[1], kPlain[2], kPlain[3]}},
        Placement{"FlipX",
                  false,
                  {},
                  0,
                  {1, 1},
                  {0.5f, 0.5f},
                  true,
                  false,
                  {{{530, 955}, Green}, {{550, 955}, Red}, {{530, 965}, White}, {{550, 965}, Blue}}},
        Placement{"FlipY",
                  false,
                  {},
                  0,
                  {1, 1},
                  {0.5f, 0.5f},
                  false,
                  true,
                  {{{530, 955}, Blue}, {{550, 955}, White}, {{530, 965}, Red}, {{550, 965}, Green}}},
        Placement{"HalfTurn",
                  false,
                  {},
                  180,
                  {1, 1},
                  {0.5f, 0.5f},
                  false,
                  false,
                  {{{530, 955}, White}, {{550, 955}, Blue}, {{530, 965}, Green}, {{550, 965}, Red}}},
        // A parent mirrored on x shows the picture as flipX does.
        Placement{"MirroredParent",
                  false,
                  {},
                  0,
                  {-1, 1},
                  {0.5f, 0.5f},
                  false,
                  false,
                  {{{530, 955}, Green}, {{550, 955}, Red}, {{530, 965}, White}, {{550, 965}, Blue}}},
        // A quarter turn counter-clockwise: the picture's right edge points up.
        Placement{"QuarterTurn",
                  false,
                  {},
                  90,
                  {1, 1},
                  {0.5f, 0.5f},
                  false,
                  false,
                  {{{535, 950}, Green}, {{545, 950}, White}, {{535, 970}, Red}, {{545, 970}, Blue}}},
        // One world unit right and up: 100 px right, 100 px higher on the screen.
        Placement{"Moved",
                  false,
                  {1, 1},
                  0,
                  {1, 1},
                  {0.5f, 0.5f},
                  false,
                  false,
                  {{{630, 855}, Red}, {{650, 855}, Green}, {{630, 865}, Blue}, {{650, 865}, White}}},
        // Bottom-left pivot: the picture starts at the position and grows up and right.
        Placement{"CornerPivot",
                  false,
                  {},
                  0,
                  {1, 1},
                  {0, 0},
                  false,
                  false,
                  {{{550, 945}, Red}, {{570, 945}, Green}, {{550, 955}, Blue}, {{570, 955}, White}}},
        // The middle of the canvas in canvas pixels is the same screen spot.
        Placement{"OnCanvas",
                  true,
                  {540, 960},
                  0,
                  {1, 1},
                  {0.5f, 0.5f},
                  false,
                  false,
                  {kPlain[0], kPlain[1], kPlain[2], kPlain[3]}},
        // Canvas pixels run up from the bottom: 100 up is 100 higher on the screen.
        Placement{"OnCanvasRaised",
                  true,
                  {540, 1060},
                  0,
                  {1, 1},
                  {0.5f, 0.5f},
                  false,
                  false,
                  {{{530, 855}, Red}, {{550, 855}, Green}, {{530, 865}, Blue}, {{550, 865}, White}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteRenderer, DrawsInLayerThenOrderThenTreeOrder) {
    test::HeadlessStage stage;
    // Returns the renderer so that a caller can go on to switch it or its object off.
    auto add = [&](const char* name, int order) {
        auto* s = stage.world.CreateObject(name)->AddComponent<SpriteRenderer>();
        s->SetSprite("Images/Demo/Gem");
        s->SetSortingOrder(order);
        return s;
    };
    add("A", 2);
    add("B", 1);
    add("C", 2);
    // D is left out because its whole object is inactive.
    add("D", 1)->GetGameObject().SetActive(false);
    // E is left out because its renderer alone is disabled; with the lowest order it would
    // otherwise come first.
    add("E", 0)->SetEnabled(false);
    std::string order;
    // Held in a variable so that the list lives as long as the loop over its items.
    const DrawList list = stage.List();
    for (const auto& item : list.Items()) order += item.object->Name();
    // B has the lowest order of those left, 1. A and C tie at 2 and keep the order in which they
    // were created.
    EXPECT_EQ(order, "BAC");
}

}  // namespace
}  // namespace dv
