#pragma once

#include <optional>

#include "engine/Drawable.h"
#include "engine/Letterbox.h"
#include "engine/Vector.h"

namespace dv {

struct PointerEvent {
    PixelPoint screen;       // screen canvas pixels, y down
    PixelPoint pressScreen;  // where the press began
    Vector2 position;        // in the target's space: world units, or canvas pixels y up on a canvas
    Vector2 delta;           // since the previous event of this press, same space
};

// Mixed into a behaviour (or a plain component) that reacts to the pointer.
// It is hit where its hit box is (local units), or, without one, where a
// drawable on the same object shows. A press goes to the topmost target
// under the pointer only; drags and the release go to the pressed target,
// and a click follows when the release is still over it.
// A behaviour that is disabled gets nothing.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // Whether it takes pointer calls now (see IsComponentLive).
    bool IsListening() const;

    const std::optional<LocalRect>& HitBox() const { return hitBox_; }
    void SetHitBox(std::optional<LocalRect> box) { hitBox_ = box; }

private:
    std::optional<LocalRect> hitBox_;
};

}  // namespace dv
