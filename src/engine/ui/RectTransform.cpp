/*
 * Turns anchors, pivot and sizeDelta into a size and a local position. Apply remembers the parent
 * box it was given, so that SetSize can solve for sizeDelta and place the box again without a
 * layout pass.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"

namespace dv {

DV_REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(PropertyTable<RectTransform>& t) {
    using R = RectTransform;
    t.Add("anchorMin", &R::anchorMin_)
        .Add("anchorMax", &R::anchorMax_)
        .Add("pivot", &R::pivot_)
        .Add("sizeDelta", &R::sizeDelta_)
        .Add("anchoredPosition", &R::anchoredPosition_);
}

void RectTransform::Apply(const LocalRect& parent) {
    parent_ = parent;
    sized_ = true;
    const Vector2 lo{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
    const Vector2 hi{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
    size_ = {hi.x - lo.x + sizeDelta_.x, hi.y - lo.y + sizeDelta_.y};
    // The pivot sits at its own fraction of the anchors' stretch, moved by the
    // anchored position; the box grows by sizeDelta around it.
    const Vector2 pivotAt{lo.x + (hi.x - lo.x) * pivot_.x + anchoredPosition_.x,
                          lo.y + (hi.y - lo.y) * pivot_.y + anchoredPosition_.y};
    Transform& t = GetTransform();
    // Layout works in x and y, so the depth set elsewhere is kept.
    t.SetLocalPosition({pivotAt.x, pivotAt.y, t.LocalPosition().z});
}

void RectTransform::SetSize(Vector2 size) {
    const Vector2 stretch{(anchorMax_.x - anchorMin_.x) * parent_.width,
                          (anchorMax_.y - anchorMin_.y) * parent_.height};
    // The inverse of the size in Apply: with anchors 0 and 1 in a parent 400 wide the stretch is
    // 400, so a width of 360 stores -40.
    sizeDelta_ = {size.x - stretch.x, size.y - stretch.y};
    if (sized_) Apply(parent_);
}

}  // namespace dv
