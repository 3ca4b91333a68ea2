#pragma once

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/ChildClip.h"
#include "engine/ComponentRegistry.h"
#include "engine/PointerTarget.h"
#include "engine/Property.h"
#include "engine/ui/RectTransform.h"

namespace dv {

// A scroll view. Its object's box is the viewport: children are drawn and
// hit only inside it. `content` (a direct child) is dragged along the
// enabled axes and keeps sliding after release, slowing by
// `decelerationRate` per second. Past the content's ends it either stops
// dead (Clamped) or stretches with growing resistance and springs back in
// about `elasticity` seconds (Elastic). Content smaller than the viewport
// rests at its top (vertical) or left (horizontal) edge.
class ScrollRect : public Behaviour, public PointerTarget, public ChildClip {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void Describe(PropertyTable<ScrollRect>& t);

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    void SetAxes(bool horizontal, bool vertical) { horizontal_ = horizontal, vertical_ = vertical; }
    void SetMovementType(MovementType type) { movement_ = type; }
    void SetScrollbarHandle(RectTransform* handle) { scrollbarHandle_ = handle; }
    void SetInertia(bool on) { inertia_ = on; }
    // Panning can be switched off (a map while zoomed, a list while a dialog animates).
    bool Panning() const { return panning_; }
    void SetPanning(bool on) { panning_ = on; }

    // 0 shows the content's start (left), 1 its end; vertically 1 is the top.
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool Dragging() const { return dragging_; }
    void AddScrollListener(const Object* owner, std::function<void(Vector2)> fn) {
        onScroll_.Add(owner, std::move(fn));
    }

    // A drag, as the pointer gives it or as a button inside hands it over.
    void BeginDrag(const PointerEvent& e);
    void Drag(const PointerEvent& e);
    void EndDrag(const PointerEvent& e);

    std::optional<LocalRect> ClipArea() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // Frames only while it is dragged, flung or springing back; its hit box
    // follows the layout, which every step makes.
    double NextFrameNeeded(double now) override;

    void OnPointerDown(const PointerEvent& e) override { BeginDrag(e); }
    void OnPointerDrag(const PointerEvent& e) override { Drag(e); }
    void OnPointerUp(const PointerEvent& e) override { EndDrag(e); }

private:
    struct Range {
        float lo = 0, hi = 0;
    };
    // Where the content's box (its bottom-left corner, in viewport units) may rest.
    Range Bounds(int axis) const;
    LocalRect ContentBox() const;
    LocalRect Viewport() const;
    // Moves the content's box corner on one axis to `to`, placing it at once.
    void MoveContent(int axis, float to);
    void ShowScrollbar();
    bool AxisOn(int axis) const { return axis == 0 ? horizontal_ : vertical_; }

    Handle<RectTransform> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Handle<RectTransform>
        scrollbarHandle_;  // vertical bar: a child box of the track, resized to show the view
    bool panning_ = true;

    CallbackList<Vector2> onScroll_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;  // content box corner at the press
    Vector2 frameMove_;     // dragged this frame, for the release velocity
    Vector2 velocity_;      // canvas pixels per second
};

}  // namespace dv

DV_ENUM_NAMES(dv::ScrollRect::MovementType, {"Unrestricted", dv::ScrollRect::MovementType::Unrestricted},
              {"Elastic", dv::ScrollRect::MovementType::Elastic},
              {"Clamped", dv::ScrollRect::MovementType::Clamped});
