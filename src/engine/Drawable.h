#pragma once

#include <optional>
#include <string>

#include "engine/Affine2.h"
#include "engine/Component.h"

namespace dv {

class Painter;
class TextureCache;

// A rectangle in an object's local units (world units, or canvas pixels on a
// canvas), y up.
struct LocalRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    Vector2 Centre() const { return {x + width / 2, y + height / 2}; }
};

// What drawing and hit-testing need to know of the frame.
struct DrawContext {
    TextureCache& textures;
    // Local units per texture pixel's worth: 100 in the world, 1 on a canvas.
    float pixelsPerUnit = 100.f;
};

// Anything that puts pixels on the screen: sprites here, the UI's images and
// labels elsewhere. The draw list orders every enabled drawable of an active
// object by sorting layer, then order, then place in the tree, and the same
// order decides which one a pointer hits.
class Drawable : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // On a canvas, a drawable that is a pointer target keeps taps from reaching
    // the world behind it even when nothing on it handles them.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // `localToScreen` maps the object's local units to screen canvas pixels.
    virtual void Draw(Painter& painter, const DrawContext& context, const Affine2& localToScreen) const = 0;
    // The area it covers in local units; empty when it shows nothing.
    virtual std::optional<LocalRect> LocalBounds(const DrawContext& context) const = 0;
    // Whether a point of its area (local units) takes a pointer; all of it unless a drawable
    // says otherwise (a picture that only takes taps on its opaque pixels).
    virtual bool HitsAt(Vector2 /*local*/, const DrawContext& /*context*/) const { return true; }

protected:
    bool enabled_ = true;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    bool raycastTarget_ = true;
};

}  // namespace dv
