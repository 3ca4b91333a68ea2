#pragma once

#include <deque>

#include "engine/Behaviour.h"
#include "engine/Tween.h"

namespace dv {

// The mine camera's vertical drag with inertia. A drag moves the camera with
// the pointer; on release it keeps the mean of the last drag speeds and slows
// linearly to a stop within the inertia window. The height always stays
// within [yLimit, the surface's start height]. The glide is placed from the
// release and the game time since, so a run no one watches needs no frame
// until it has stopped.
class ScrollCamera : public Behaviour {
public:
    // World units per viewport height.
    static constexpr float kScrollRate = 19.2f;
    // A fling stops this many seconds after the release.
    static constexpr double kInertiaSeconds = 0.5;
    static constexpr size_t kDragSamples = 5;

    float yLimit = -95;
    bool IsActive = true;
    // The highest height (the surface's start height for the screen's shape).
    float InitYPosition = -0.44f;

    float YVelocity() const { return yVelocity_; }

    // The pointer, in viewport units (0 at the bottom, 1 at the top), and the
    // frame: what LateUpdate reads from the input each frame; `now` is game time.
    void Press(float d);
    void Hold(float d, double frameSeconds);
    void Release(double now);
    // Inertia and the clamp; places the camera.
    void Settle(double now);

    // The jump buttons: the height glides to `y` in kJumpSeconds, whether or not
    // dragging is allowed. The goal is clamped first, so the glide never fights
    // the clamp; a press stops it.
    static constexpr double kJumpSeconds = 0.5;
    void scrollTo(float y);
    void moveToBegin() { scrollTo(kBeginY); }
    void moveToEnd() { scrollTo(yLimit); }
    static constexpr float kBeginY = -0.44f;
    float Height() const;

    // The start height by screen shape (width / height).
    static float CameraPositionY(double aspect);

protected:
    void LateUpdate() override;
    double NextFrameNeeded(double now) override;

private:
    void SetHeight(float y);

    std::deque<float> dragSpeeds_;
    float yVelocity_ = 0;
    float oldTouchY_ = 0;
    double releasedAt_ = 0;
    float releasedY_ = 0;
    bool wasRotating_ = false;
    bool held_ = false;
    Tween jump_;
};

}  // namespace dv
