/*
 * Tells where an object lies in the drawn frame and whether a tap there would reach it. The
 * answers come from one draw list, collected when first needed and kept until Look drops it. After
 * the world has changed, a caller must call Look first or it gets answers about the old picture.
 */
#include "autoplay/Screen.h"

#include "engine/GameObject.h"

namespace dv {

const DrawList& Screen::Frame() const {
    if (!frame_) frame_.emplace(DrawList::CollectTargets(*world_, *textures_));
    return *frame_;
}

std::optional<PixelPoint> Screen::PointOf(GameObject& object) const {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    return DrawList::ScreenPointOf(object, *textures_, Frame().View());
}

std::optional<PixelPoint> Screen::TapPoint(GameObject& object, bool wholeScreen) const {
    const auto centre = PointOf(object);
    if (!centre) return std::nullopt;
    // A thumb that finds the middle covered taps the uncovered edge of the same thing.
    constexpr float kNudge = 35.f;
    // The centre comes first, then 35 pixels along y and x in both directions; a nudged point that
    // misses a small object fails the hit test.
    for (const PixelPoint nudge : {PixelPoint{0, 0}, PixelPoint{0, kNudge}, PixelPoint{0, -kNudge},
                                   PixelPoint{kNudge, 0}, PixelPoint{-kNudge, 0}}) {
        const PixelPoint p{centre->x + nudge.x, centre->y + nudge.y};
        const bool reachable =
            wholeScreen ? p.y >= 0 && p.y <= kCanvasHeight && p.x >= 0 && p.x <= kCanvasWidth : InBand(p);
        if (reachable && Frame().HitTest(p).object == &object) return p;
    }
    return std::nullopt;
}

}  // namespace dv
