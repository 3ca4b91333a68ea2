/*
 * Measures and places a group's children in a line, with one routine serving both directions.
 * Sizes are turned into "along" and "across" the line, worked on there, and turned back when
 * written to each child. PreferredSize only reads the children, while Arrange overwrites their
 * anchors, sizes and positions; both take the same filtered list, so they agree on which children
 * count.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace dv {

DV_REGISTER_COMPONENT(VerticalLayoutGroup);
DV_REGISTER_COMPONENT(HorizontalLayoutGroup);

namespace {

std::vector<RectTransform*> LaidOutChildren(const GameObject& group) {
    std::vector<RectTransform*> out;
    for (size_t i = 0; i < group.ChildCount(); ++i) {
        GameObject* child = group.Child(i);
        // Looks at the child's own active flag, so an inactive parent further up does not empty
        // the list. Children being destroyed leave no gap.
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
    }
    return out;
}

// 0 at the start of an axis, 0.5 in the middle, 1 at the end (left → right, top → bottom).
float Horizontal(ChildAlignment a) {
    // The enum runs row by row, three to a row, so the remainder is the column and the quotient
    // the row. MiddleRight is 5: column 2 gives 1, row 1 gives 0.5.
    return static_cast<int>(a) % 3 * 0.5f;
}
float Vertical(ChildAlignment a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

}  // namespace

Vector2 LayoutGroup::PreferredSize() const {
    float along = 0, across = 0;
    const auto children = LaidOutChildren(GetGameObject());
    for (RectTransform* child : children) {
        const Vector2 s = child->SizeDelta();
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    // Gaps lie only between children: heights 10, 20 and 30 with spacing 5 make 70. The test keeps
    // size() - 1 from wrapping round when there are none.
    if (children.size() > 1) along += spacing_ * static_cast<float>(children.size() - 1);
    const float padX = paddingLeft_ + paddingRight_;
    const float padY = paddingTop_ + paddingBottom_;
    return vertical_ ? Vector2{across + padX, along + padY} : Vector2{along + padX, across + padY};
}

void LayoutGroup::Arrange(const LocalRect& box) const {
    const auto children = LaidOutChildren(GetGameObject());
    if (children.empty()) return;
    // Work in "along" and "across" the line, top-left origin, distances growing right and down.
    const float innerW = box.width - paddingLeft_ - paddingRight_;
    const float innerH = box.height - paddingTop_ - paddingBottom_;
    const float innerAlong = vertical_ ? innerH : innerW;
    const float innerAcross = vertical_ ? innerW : innerH;
    const bool expandAlong = vertical_ ? expandHeight_ : expandWidth_;
    const bool expandAcross = vertical_ ? expandWidth_ : expandHeight_;
    const float alignAlong = vertical_ ? Vertical(alignment_) : Horizontal(alignment_);
    const float alignAcross = vertical_ ? Horizontal(alignment_) : Vertical(alignment_);

    std::vector<Vector2> sizes;  // x along, y across
    float total = spacing_ * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        const Vector2 s = child->SizeDelta();
        sizes.push_back(vertical_ ? Vector2{s.y, s.x} : s);
        total += sizes.back().x;
    }
    const float spare = innerAlong - total;
    if (expandAlong && spare > 0) {
        // With 100 inside and 70 used, three children grow by 10 each. The total then equals the
        // inner length, so alignment no longer shifts the line.
        for (Vector2& s : sizes) s.x += spare / static_cast<float>(sizes.size());
        total = innerAlong;
    }
    // When the children are too long this is negative for middle or end alignment, so they spill
    // past the start as well.
    float cursor = (innerAlong - total) * alignAlong;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        if (expandAcross) s.y = innerAcross;
        const float offsetAcross = (innerAcross - s.y) * alignAcross;
        // Top-left corner of the child, measured right and down from the group's inner corner.
        const float right = paddingLeft_ + (vertical_ ? offsetAcross : cursor);
        const float down = paddingTop_ + (vertical_ ? cursor : offsetAcross);
        const Vector2 size = vertical_ ? Vector2{s.y, s.x} : s;
        RectTransform& child = *children[i];
        // Both anchors sit on the parent's top-left corner, where y grows upwards, so distances
        // down become negative below.
        child.SetAnchors({0, 1}, {0, 1});
        // An expanded size replaces the child's own, and PreferredSize reads it from then on.
        child.SetSizeDelta(size);
        const Vector2 pivot = child.Pivot();
        // The position is that of the pivot, not the corner. A 40 by 20 child with a central
        // pivot, 10 right and 5 down, goes to (30, -15).
        child.SetAnchoredPosition({right + pivot.x * size.x, -down - (1 - pivot.y) * size.y});
        cursor += s.x + spacing_;
    }
}

}  // namespace dv
