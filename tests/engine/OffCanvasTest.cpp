// Pictures that lie wholly off the canvas are left out of drawing; one that reaches into it by any part
// is drawn.
#include <gtest/gtest.h>

#include "HeadlessStage.h"
#include "engine/Drawable.h"
#include "engine/GameObject.h"
#include "engine/Painter.h"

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
