#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Drawable.h"
#include "engine/Property.h"
#include "engine/Vector.h"

namespace dv {

// The box of a UI object, placed relative to its parent's box: the anchors
// (fractions of the parent's box, min and max per axis) mark a stretch of the
// parent, `sizeDelta` is how much bigger than that stretch this box is, and
// the pivot (a fraction of this box) sits `anchoredPosition` away from the
// pivot's place in the stretch. Anchors together pin a fixed size; anchors
// apart stretch with the parent, so a dialog keeps its margins at any size.
//
// The layout pass (UiLayout.h) turns this into the object's local position:
// the object's origin is its pivot, so scale and rotation act about it. The
// box of a canvas is the whole 1080 × 1920 canvas.
class RectTransform : public Component {
public:
    static void Describe(PropertyTable<RectTransform>& t);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min, anchorMax_ = max; }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 delta) { sizeDelta_ = delta; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }

    // The size the last layout gave the box (sizeDelta alone before any layout).
    Vector2 Size() const { return sized_ ? size_ : sizeDelta_; }
    // Keeps the anchors and changes sizeDelta so the box gets this size in its
    // current parent; the position and the size hold at once, before the next pass.
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    // The box in the object's own local units (its origin is the pivot).
    LocalRect Rect() const {
        const Vector2 s = Size();
        return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    }

    // Places the box in a parent box given in the parent's local units.
    void Apply(const LocalRect& parent);

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
    Vector2 size_;
    bool sized_ = false;
    LocalRect parent_{};
};

}  // namespace dv
