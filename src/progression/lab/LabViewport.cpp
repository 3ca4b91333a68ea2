/*
 * Keeps a scale and an offset for the tree picture, which wheel steps, drags, double taps and
 * direct jumps change. Each of them ends in Apply, which clamps the offset, moves the object and
 * renews the hit box. The position read in Awake is the fixed reference for the clamp, the clip
 * window and the glide, so Awake must run before the rest. Direct moves kill a running glide
 * first, or its next step would overwrite them.
 */
#include "progression/lab/LabViewport.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "model/MapZoom.h"
#include "services/GameServices.h"

namespace dv {

DV_REGISTER_COMPONENT(LabViewport);

void LabViewport::Awake() {
    if (const auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        startX_ = rect->AnchoredPosition().x;
        startY_ = rect->AnchoredPosition().y;
    }
    ResetView();
}

void LabViewport::ResetView() {
    glide_.Kill(false);
    scale_ = MapZoom::kMinScale;
    x_ = startX_;
    y_ = startY_;
    Apply();
}

void LabViewport::ZoomOnto(float x, float y) {
    glide_.Kill(false);
    scale_ = MapZoom::kMaxScale;
    // A point lies x * scale_ away from the picture's origin, so the offset goes back by that
    // much: at scale 2, a point at 100 puts x_ at startX_ - 200, unless Apply clamps it.
    x_ = startX_ - x * scale_;
    y_ = startY_ - y * scale_;
    Apply();
}

void LabViewport::Apply() {
    GetGameObject().GetTransform().SetLocalScale(scale_);
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    // However far it is dragged, some of the tree stays in view.
    const float limitX = rect->Size().x * scale_ / 2, limitY = rect->Size().y * scale_ / 2;
    // With a width of 1000 at scale 2, x_ stays within 1000 of startX_, which leaves the picture's
    // edge no further than the window's middle. The clamp comes before the hit box because
    // ClipArea reads x_ and y_.
    x_ = std::clamp(x_, startX_ - limitX, startX_ + limitX);
    y_ = std::clamp(y_, startY_ - limitY, startY_ + limitY);
    rect->SetAnchoredPosition({x_, y_});
    // Taps and drags anywhere in the window reach the map, not only on the tree's nodes.
    SetHitBox(ClipArea());
}

std::optional<LocalRect> LabViewport::ClipArea() const {
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect || scale_ <= 0) return std::nullopt;
    const Vector2 size = rect->Size();
    // The window is fixed in the parent's units, so it is shifted by the offset and divided by the
    // scale to reach the picture's own. Width 1000 at scale 2 and no offset gives a left edge of
    // -250 and a width of 500.
    return LocalRect{(startX_ - size.x / 2 - x_) / scale_, (startY_ - size.y / 2 - y_) / scale_,
                     size.x / scale_, size.y / scale_};
}

void LabViewport::Zoom(float direction) {
    glide_.Kill(false);
    scale_ = MapZoom::Zoom(scale_, direction, false);
    Apply();
}

void LabViewport::DoubleTap() {
    // The starting values are copied because each step of the glide overwrites the members it
    // would otherwise start from.
    const float from = scale_, fromX = x_, fromY = y_;
    const float to = scale_ > MapZoom::kMinScale ? MapZoom::kMinScale : MapZoom::kMaxScale;
    glide_.Kill(false);
    glide_ = Scheduler::Of(GetWorld())
                 .To<float>(
                     this, [] { return 0.f; },
                     [this, from, to, fromX, fromY](const float& t) {
                         scale_ = from + (to - from) * t;
                         x_ = fromX + (startX_ - fromX) * t;
                         y_ = fromY + (startY_ - fromY) * t;
                         Apply();
                     },
                     1.f, kGlideSeconds);
}

void LabViewport::Update() {
    if (const Input* input = Input::Current())
        for (int steps = input->ZoomSteps(); steps != 0; steps += steps > 0 ? -1 : 1)
            Zoom(static_cast<float>(steps));
}

void LabViewport::OnPointerDown(const PointerEvent&) {
    dragged_ = false;
}

void LabViewport::OnPointerDrag(const PointerEvent& e) {
    glide_.Kill(false);
    dragged_ = true;
    // The delta is in the tree's own units; the offset lives in its parent's.
    x_ += e.delta.x * scale_;
    y_ += e.delta.y * scale_;
    Apply();
}

void LabViewport::OnPointerClick(const PointerEvent&) {
    // The end of a drag is no tap.
    if (dragged_) return;
    const double now = GameServices::Current().clock.RealtimeSinceStartup();
    // A lastTap_ of -1 means no tap is waiting. Clearing it after a pair makes a third quick tap
    // the first of a new pair. The first tap of a pair has already called OnTap by then.
    if (lastTap_ >= 0 && now - lastTap_ < kDoubleTapSeconds) {
        lastTap_ = -1;
        DoubleTap();
        return;
    }
    lastTap_ = now;
    if (OnTap) OnTap();
}

}  // namespace dv
