#pragma once

#include <optional>

#include "engine/DrawList.h"
#include "engine/Letterbox.h"

namespace dv {

class GameObject;
class TextureCache;
class World;

// What the bot sees: the frame as it would be drawn, and whether a tap at an
// object's point would land on that object (nothing above it: no dialog, no
// other sprite, not off screen or under the top menu).
class Screen {
public:
    // The part of the screen a thumb taps without hitting the menus at the top.
    static constexpr float kTopY = 240.f;
    static constexpr float kBottomY = 1800.f;
    static constexpr float kMiddleY = (kTopY + kBottomY) / 2.f;

    Screen(World& world, TextureCache& textures) : world_(&world), textures_(&textures) {}

    // Forgets the last look: the next question looks again.
    void Look() { frame_.reset(); }

    // Where a tap on the object would land, on screen or not; empty while it is inactive.
    std::optional<PixelPoint> PointOf(GameObject& object) const;
    // That point, when a tap there would hit the object itself. Within the thumb's band unless
    // `wholeScreen`: a screen without the mine's menus (the world map) has buttons above it.
    std::optional<PixelPoint> TapPoint(GameObject& object, bool wholeScreen = false) const;
    // Whether a press there lands on the menus or a dialog rather than on the mine.
    bool OverUi(PixelPoint p) const { return Frame().HitTest(p).overUi; }
    static bool InBand(PixelPoint p) {
        return p.y >= kTopY && p.y <= kBottomY && p.x >= 0 && p.x <= kCanvasWidth;
    }

private:
    World* world_;
    TextureCache* textures_;
    const DrawList& Frame() const;

    // Collected on the first question after a look: most rounds need no picture at all.
    mutable std::optional<DrawList> frame_;
};

}  // namespace dv
