/*
 * Moves a content box behind a viewport by drag, fling and spring. A press stores the pointer and
 * the content's corner, drags place the content from those two, and Update turns each frame's
 * movement into a velocity that carries on after release. Both paths limit the position with
 * Bounds() and apply it through MoveContent(), then refresh the scrollbar and tell the listeners.
 * Positions are the content's bottom-left corner in the viewport's local units, with y growing
 * upward.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/UiLayout.h"

namespace dv {

DV_REGISTER_COMPONENT(ScrollRect);

namespace {

float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float On(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged `overshoot` past its end actually moves: less and
// less the further it goes, never more than the viewport.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // An overshoot of 100 in a view of 400 gives (1 - 1 / 1.1375) * 400, about 48.
    return (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target` reaching it in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // The polynomial approximates exp(x), so the decay stays between 0 and 1 even after a long
    // frame.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

void ScrollRect::Describe(PropertyTable<ScrollRect>& t) {
    using S = ScrollRect;
    t.Add("content", &S::content_)
        .Add("horizontal", &S::horizontal_)
        .Add("vertical", &S::vertical_)
        .Add("movementType", &S::movement_)
        .Add("elasticity", &S::elasticity_)
        .Add("inertia", &S::inertia_)
        .Add("decelerationRate", &S::decelerationRate_)
        .Add("scrollbarHandle", &S::scrollbarHandle_);
}

LocalRect ScrollRect::Viewport() const {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) return rect->Rect();
    return {};
}

std::optional<LocalRect> ScrollRect::ClipArea() const {
    // Without a box the answer is no area at all, not the zero-sized one Viewport() would give.
    if (!GetGameObject().GetComponent<RectTransform>()) return std::nullopt;
    return Viewport();
}

LocalRect ScrollRect::ContentBox() const {
    RectTransform* content = content_.Get();
    if (!content) return {};
    // Adding the local position gives viewport units only while the content is a direct child. Its
    // scale and rotation are not counted.
    const LocalRect r = content->Rect();
    const Vector3 p = content->GetTransform().LocalPosition();
    return {r.x + p.x, r.y + p.y, r.width, r.height};
}

// A viewport from -200 to 200 with content 1000 tall gives lo = -800 (tops level) and hi = -200
// (bottoms level). Content 300 tall gives -100 for both, so it rests at the top. Horizontally the
// short case collapses to the left edge instead.
ScrollRect::Range ScrollRect::Bounds(int axis) const {
    const LocalRect v = Viewport(), c = ContentBox();
    if (axis == 0) {
        const float lo = v.x + v.width - c.width;  // right ends lined up
        return {std::min(lo, v.x), v.x};
    }
    const float lo = v.y + v.height - c.height;  // tops lined up
    return {lo, std::max(lo, v.y)};
}

void ScrollRect::MoveContent(int axis, float to) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const LocalRect c = ContentBox();
    // Works by difference, so the anchors and pivot need not be known here. Apply() then updates
    // the real box, which callers read back straight away.
    const float by = to - (axis == 0 ? c.x : c.y);
    if (by == 0) return;
    Vector2 anchored = content->AnchoredPosition();
    On(anchored, axis) += by;
    content->SetAnchoredPosition(anchored);
    content->Apply(Viewport());
}

float ScrollRect::HorizontalNormalizedPosition() const {
    const Range r = Bounds(0);
    return r.hi > r.lo ? (r.hi - ContentBox().x) / (r.hi - r.lo) : 0.f;
}

float ScrollRect::VerticalNormalizedPosition() const {
    const Range r = Bounds(1);
    // Equal bounds would divide by zero; such content counts as being at the top. While
    // overstretched, the result goes outside 0 to 1.
    return r.hi > r.lo ? (r.hi - ContentBox().y) / (r.hi - r.lo) : 1.f;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    const Range r = Bounds(0);
    MoveContent(0, r.hi - std::clamp(value, 0.f, 1.f) * (r.hi - r.lo));
    velocity_.x = 0;
    ShowScrollbar();
}

// Clearing the velocity keeps an earlier fling from carrying the content off the new position.
// Listeners are not called.
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    const Range r = Bounds(1);
    MoveContent(1, r.hi - std::clamp(value, 0.f, 1.f) * (r.hi - r.lo));
    velocity_.y = 0;
    ShowScrollbar();
}

void ScrollRect::BeginDrag(const PointerEvent& e) {
    if (!panning_ || !content_) return;
    dragging_ = true;
    // A press stops a running fling.
    velocity_ = {};
    frameMove_ = {};
    pointerStart_ = e.position;
    const LocalRect c = ContentBox();
    contentStart_ = {c.x, c.y};
}

void ScrollRect::Drag(const PointerEvent& e) {
    if (!dragging_) return;
    const LocalRect v = Viewport();
    const LocalRect before = ContentBox();
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) continue;
        // Measured from the press, not from the last event, so the resistance is not applied on
        // top of itself as the drag goes on. Unrestricted movement skips both corrections below.
        float to = On(contentStart_, axis) + On(e.position, axis) - On(pointerStart_, axis);
        const Range r = Bounds(axis);
        const float view = axis == 0 ? v.width : v.height;
        if (to < r.lo || to > r.hi) {
            const float edge = to < r.lo ? r.lo : r.hi;
            if (movement_ == MovementType::Clamped) to = edge;
            if (movement_ == MovementType::Elastic) to = edge + RubberBand(to - edge, view);
        }
        MoveContent(axis, to);
    }
    const LocalRect after = ContentBox();
    frameMove_ = frameMove_ + Vector2{after.x - before.x, after.y - before.y};
    ShowScrollbar();
    onScroll_.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

// The velocity is left alone for the next Update to use as the fling.
void ScrollRect::EndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::Awake() {
    SetHitBox(Viewport());
    ShowScrollbar();
}

// The first frame's Update comes before the frame's layout pass: place the
// view and its content now so that the bounds are read from real boxes.
void ScrollRect::Start() {
    LayOut(GetGameObject());
    SetHitBox(Viewport());
    ShowScrollbar();
}

void ScrollRect::Update() {
    const float dt = static_cast<float>(GetWorld().DeltaTime());
    // Speeds are divided by dt below, so a frame without time is skipped.
    if (dt <= 0 || !content_) return;
    if (dragging_) {
        // The release keeps the speed of the last frames, smoothed so one jittery frame does not fling.
        const Vector2 now{frameMove_.x / dt, frameMove_.y / dt};
        // At 60 frames per second k is 1/6: from rest, a 20-unit move (1200 per second) raises the
        // velocity to 200. Holding still feeds in zeros, so the fling fades before release. The
        // cap keeps frames over 0.1 s from overshooting.
        const float k = std::min(1.f, dt * 10);
        velocity_ = velocity_ + (now - velocity_) * k;
        frameMove_ = {};
        return;
    }
    bool moved = false;
    for (int axis = 0; axis < 2; ++axis) {
        float& v = On(velocity_, axis);
        if (!AxisOn(axis)) {
            // Speed left on a disabled axis would make NextFrameNeeded() ask for frames endlessly.
            v = 0;
            continue;
        }
        const LocalRect c = ContentBox();
        const float at = axis == 0 ? c.x : c.y;
        const Range r = Bounds(axis);
        const float rest = std::clamp(at, r.lo, r.hi);
        float to = at;
        // The spring comes before inertia and takes over its velocity, so a fling that crosses an
        // end runs out a little and then returns.
        if (movement_ == MovementType::Elastic && at != rest) {
            to = SmoothDamp(at, rest, v, elasticity_, dt);
            // Landing exactly on the rest position lets the spring end.
            if (std::fabs(to - rest) < 0.5f) to = rest, v = 0;
        } else if (inertia_ && v != 0) {
            // The rate is what remains after one second, whatever the frame rate: at 0.135, 1000
            // drops to 135.
            v *= std::pow(decelerationRate_, dt);
            if (std::fabs(v) < 1) v = 0;
            to = at + v * dt;
        } else {
            v = 0;
        }
        // Stops a fling at the end and also brings back content already lying outside its bounds.
        if (movement_ == MovementType::Clamped && (to < r.lo || to > r.hi)) {
            to = std::clamp(to, r.lo, r.hi);
            v = 0;
        }
        if (to != at) {
            MoveContent(axis, to);
            moved = true;
        }
    }
    if (moved) {
        ShowScrollbar();
        onScroll_.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
    }
}

double ScrollRect::NextFrameNeeded(double now) {
    if (!content_) return kNoFrameNeeded;
    // A held drag needs frames even without pointer movement, so that Update can let its velocity
    // fade.
    if (dragging_ || velocity_.x != 0 || velocity_.y != 0) return now;
    if (movement_ != MovementType::Elastic) return kNoFrameNeeded;
    const LocalRect c = ContentBox();
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) continue;
        const float at = axis == 0 ? c.x : c.y;
        const Range r = Bounds(axis);
        // Content let go beyond an end with no speed still has to spring back.
        if (at != std::clamp(at, r.lo, r.hi)) return now;
    }
    return kNoFrameNeeded;
}

void ScrollRect::LateUpdate() {
    // The hit box is set from a value, so it must be renewed when the viewport changes size.
    SetHitBox(Viewport());
}

void ScrollRect::ShowScrollbar() {
    RectTransform* handle = scrollbarHandle_.Get();
    if (!handle) return;
    const LocalRect v = Viewport(), c = ContentBox();
    // A view of 400 over content of 1000 gives a handle 0.4 of the track, from 0.6 to 1 at the
    // top. The 0.1 floor keeps it visible for very long content.
    const float shown = c.height > 0 ? std::clamp(v.height / c.height, 0.1f, 1.f) : 1.f;
    const float n = std::clamp(VerticalNormalizedPosition(), 0.f, 1.f);
    const float bottom = n * (1 - shown);
    handle->SetAnchors({0, bottom}, {1, bottom + shown});
    // With no extra size the handle fills exactly the stretch between its anchors.
    handle->SetSizeDelta({0, 0});
}

}  // namespace dv
