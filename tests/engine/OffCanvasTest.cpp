// Pictures that lie wholly off the canvas are left out of drawing; one that reaches into it by any part
// is drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include "HeadlessStage.h"
#include "engine/Drawable.h"
#include "engine/GameObject.h"
#include "engine/Painter.h"
#include "engine/SpriteRenderer.h"

namespace dv::test {
namespace {

// A world unit square that counts how often it is drawn.
class CountedSquare : public Drawable {
public:
    void Draw(Painter&, const DrawContext&, const Affine2&) const override { ++draws; }
    std::optional<LocalRect> LocalBounds(const DrawContext&) const override {
        return LocalRect{-0.5f, -0.5f, 1, 1};
    }
    mutable int draws = 0;
};

TEST(OffCanvas, OnlyPicturesReachingIntoTheCanvasAreDrawn) {
    // The world camera shows 10.8 x 19.2 units around the origin.
    struct Case {
        const char* name;
        float x, y;
        bool drawn;
    };
    const Case cases[] = {
        {"in the middle", 0, 0, true},           {"over the right edge", 5.6f, 0, true},
        {"past the right edge", 6.0f, 0, false}, {"over the bottom edge", 0, -10.0f, true},
        {"far below", 0, -40.0f, false},         {"past the top-left corner", -6.0f, 10.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessStage stage;
        GameObject* o = stage.world.CreateObject("Square");
        o->GetTransform().SetLocalPosition({c.x, c.y});
        auto* square = o->AddComponent<CountedSquare>();
        stage.target->BeginFrame();
        Painter painter(stage.target->Renderer(), stage.target->DrawLetterbox());
        stage.List().Draw(painter);
        EXPECT_EQ(square->draws, c.drawn ? 1 : 0);
    }
}

}  // namespace
}  // namespace dv::test

namespace dv::test {
namespace {

Uint32 PixelAt(SDL_Renderer* renderer, int x, int y) {
    Uint32 pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    return pixel;
}

// A window wider than the canvas shows bars beside it; a picture hanging over the canvas's edge is cut
// there and never paints the bar.
TEST(OffCanvas, NothingIsDrawnOnTheBarsOfAWideWindow) {
    HeadlessStage stage;
    stage.target = RenderTarget::CreateHeadless(1200, 900);
    TextureCache textures{stage.target->Renderer(), [](std::string_view path) {
                              const auto file = Resources::Find(path, {".png"});
                              return file ? file->string() : std::string{};
                          }};
    const Letterbox box = stage.target->DrawLetterbox();
    ASSERT_GT(box.OffsetX(), 100) << "bars on both sides";
    // The top rock spans the canvas's width; moved half its width left, it hangs over the left edge.
    GameObject* o = stage.world.CreateObject("Rock");
    o->GetTransform().SetLocalPosition({-5.4f, 0});
    o->AddComponent<SpriteRenderer>()->SetSprite("Images/Gameplay/Continent/Grass/firstLayer");
    const int y = 450;
    const int inBar = static_cast<int>(box.OffsetX()) / 2;
    const int inCanvas = static_cast<int>(box.OffsetX()) + 20;

    stage.target->BeginFrame();
    const Uint32 bar = PixelAt(stage.target->Renderer(), inBar, y);
    const Uint32 canvas = PixelAt(stage.target->Renderer(), inCanvas, y);
    Painter painter(stage.target->Renderer(), box);
    DrawList::Collect(stage.world, textures).Draw(painter);
    EXPECT_NE(PixelAt(stage.target->Renderer(), inCanvas, y), canvas) << "the rock is drawn on the canvas";
    EXPECT_EQ(PixelAt(stage.target->Renderer(), inBar, y), bar) << "and not on the bar";
    EXPECT_EQ(PixelAt(stage.target->Renderer(), static_cast<int>(box.OffsetX()) - 1, y), bar);
}

}  // namespace
}  // namespace dv::test
