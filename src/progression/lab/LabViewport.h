#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/ChildClip.h"
#include "engine/ComponentRegistry.h"
#include "engine/PointerTarget.h"
#include "engine/Tween.h"

namespace dv {

// The laboratory's tree picture: zoomed by the wheel or + and - (the pinch's desktop stand-in) within
// the world map's scales, moved by a drag, and a double tap (two taps under 0.75 s apart) glides it
// back to where it started, at the smallest scale from a zoomed view and at the largest from the
// smallest; the tree never draws outside the place it started in. A single tap is handed to `OnTap` (the
// laboratory closes its detail panel).
class LabViewport : public Behaviour, public PointerTarget, public ChildClip {
public:
    static void Describe(PropertyTable<LabViewport>&) {}

    static constexpr double kDoubleTapSeconds = 0.75;
    static constexpr double kGlideSeconds = 0.4;

    std::function<void()> OnTap;

    float Scale() const { return scale_; }
    void Zoom(float direction);
    void DoubleTap();
    // Back to the whole tree at once, as every opening shows it.
    void ResetView();
    // At the largest scale at once, centred on a point of the tree (its local units).
    void ZoomOnto(float x, float y);
    // The tree shows only within the window it started in, however it is zoomed and moved.
    std::optional<LocalRect> ClipArea() const override;

protected:
    void Awake() override;
    void Update() override;
    // It acts on the wheel's notches, which come with a frame of their own.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void Apply();

    float scale_ = 1;
    float x_ = 0, y_ = 0;
    float startX_ = 0, startY_ = 0;
    double lastTap_ = -1;
    bool dragged_ = false;
    Tween glide_;
};

}  // namespace dv
