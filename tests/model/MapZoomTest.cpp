// The world map's zoom stays within [1, 2.5], snapping onto the limits, and
// the map's edge never comes inside the screen at any scale.
#include "model/MapZoom.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

TEST(MapZoom, StepsAndSnapsAtTheLimits) {
    struct Case {
        float scale, direction;
        bool pinching;
        float after;
    };
    const Case cases[] = {
        {1, 1, false, 1.2f},  {1, 1, true, 1.08f}, {2.4f, 1, false, 2.5f}, {2.5f, 1, false, 2.5f},
        {1.1f, -1, false, 1}, {1, -1, true, 1},    {1.5f, 0, false, 1.5f}, {2.5f, -3, false, 2.3f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MapZoom::Zoom(c.scale, c.direction, c.pinching), c.after)
            << c.scale << " " << c.direction;
    float scale = 1;
    for (int i = 0; i < 50; ++i) {
        scale = MapZoom::Zoom(scale, i < 25 ? 1.f : -1.f, i % 2 == 0);
        EXPECT_GE(scale, MapZoom::kMinScale);
        EXPECT_LE(scale, MapZoom::kMaxScale);
    }
}

TEST(MapZoom, TheOffsetKeepsTheMapOverTheWholeScreen) {
    const Vector2 canvas{1080, 1920};
    struct Case {
        Vector2 offset, size;
        float scale;
        Vector2 clamped;
    };
    const Case cases[] = {
        // At scale 1 a map the size of the screen cannot move.
        {{300, -200}, {1080, 1920}, 1, {0, 0}},
        // At 2 it may move half its growth either way, and no further.
        {{300, -200}, {1080, 1920}, 2, {300, -200}},
        {{900, -2000}, {1080, 1920}, 2, {540, -960}},
        {{-2000, 2000}, {1080, 1920}, 2.5f, {-810, 1440}},
        // A map smaller than the screen stays centred.
        {{50, 50}, {800, 1500}, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vector2 out = MapZoom::ClampOffset(c.offset, c.size, c.scale, canvas);
        EXPECT_FLOAT_EQ(out.x, c.clamped.x);
        EXPECT_FLOAT_EQ(out.y, c.clamped.y);
    }
}

}  // namespace
}  // namespace dv
