/*
 * Turns pointer drags into camera height, with a glide after release and a tween for jumps.
 * LateUpdate sorts each frame's pointer state into Press, Hold or Release, then calls Settle,
 * which places any glide and clamps the height. Drag, glide and jump all write the same height, so
 * starting one stops the others: Press kills the jump and the speed, and scrollTo does the same.
 */
#include "mine/ScrollCamera.h"

#include <algorithm>
#include <numeric>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "services/GameServices.h"

namespace dv {

// The bounds are strict: 1080 by 1920 gives exactly 0.5625 and falls through to -0.44, while 1080
// by 2160 gives 0.5 and so -1.75.
float ScrollCamera::CameraPositionY(double a) {
    if (a > 0.461538 && a < 0.47368) return -2.27f;
    if (a > 0.47368 && a < 0.48128) return -2.f;
    if (a > 0.48128 && a < 0.486486) return -1.856f;
    if (a > 0.486486 && a < 0.5625) return -1.75f;
    return -0.44f;
}

float ScrollCamera::Height() const {
    return GetTransform().LocalPosition().y;
}

void ScrollCamera::SetHeight(float y) {
    Vector3 p = GetTransform().LocalPosition();
    p.y = y;
    GetTransform().SetLocalPosition(p);
}

void ScrollCamera::scrollTo(float y) {
    jump_.Kill();
    // The glide would pull against the jump.
    yVelocity_ = 0;
    // The inner min keeps the lower bound from passing the upper one, which std::clamp does not
    // allow. With yLimit at 0 and a start height of -0.44, both bounds become -0.44 and the camera
    // stays put.
    const float goal = std::clamp(y, std::min(yLimit, InitYPosition), InitYPosition);
    jump_ = Scheduler::Of(GetWorld())
                .To<float>(
                    this, [this] { return Height(); }, [this](const float& h) { SetHeight(h); }, goal,
                    kJumpSeconds);
}

void ScrollCamera::Press(float d) {
    jump_.Kill();
    yVelocity_ = 0;
    wasRotating_ = false;
    oldTouchY_ = d;
    dragSpeeds_.clear();
}

void ScrollCamera::Hold(float d, double frameSeconds) {
    const float moved = d - oldTouchY_;
    // The camera moves against the pointer so that the scene follows the finger: a drag up by 0.1
    // of the viewport lowers the camera by 1.92 units.
    SetHeight(Height() - moved * kScrollRate);
    wasRotating_ = wasRotating_ || moved != 0;
    // A frame without time (a stall cut to nothing, a paused clock) says nothing about speed.
    if (frameSeconds > 0) {
        dragSpeeds_.push_back(static_cast<float>(moved / frameSeconds));
        if (dragSpeeds_.size() > kDragSamples) dragSpeeds_.pop_front();
    }
    oldTouchY_ = d;
}

void ScrollCamera::Release(double now) {
    // A press that never moved starts no glide. Holding still for the last five timed frames fills
    // the samples with zeros, so that mean gives no glide either.
    if (wasRotating_ && !dragSpeeds_.empty()) {
        yVelocity_ = std::accumulate(dragSpeeds_.begin(), dragSpeeds_.end(), 0.f) /
                     static_cast<float>(dragSpeeds_.size());
        releasedAt_ = now;
        releasedY_ = Height();
    }
    dragSpeeds_.clear();
    wasRotating_ = false;
}

void ScrollCamera::Settle(double now) {
    float y = Height();
    if (yVelocity_ != 0) {
        // The speed falls linearly to nothing: the way gone is its integral.
        // The motion keeps one direction, so clamping at the end is clamping on the way.
        const double t = std::clamp(now - releasedAt_, 0.0, kInertiaSeconds);
        // At a release speed of 1 viewport per second the full glide covers 0.5 - 0.25 = 0.25
        // viewports, which is 4.8 units.
        const double gone = yVelocity_ * (t - t * t / (2 * kInertiaSeconds));
        y = releasedY_ - static_cast<float>(gone) * kScrollRate;
        // Cleared only after the final position is worked out; left set, it would pin the height
        // there and override later jumps.
        if (now - releasedAt_ >= kInertiaSeconds) yVelocity_ = 0;
    }
    SetHeight(std::clamp(y, std::min(yLimit, InitYPosition), InitYPosition));
}

double ScrollCamera::NextFrameNeeded(double now) {
    if (held_) return now;
    return yVelocity_ != 0 ? releasedAt_ + kInertiaSeconds : kNoFrameNeeded;
}

void ScrollCamera::LateUpdate() {
    Input* input = Input::Current();
    const Clock& clock = GameServices::Current().clock;
    if (IsActive && input && !input->IsPointerOverUI()) {
        const float d = 1.f - static_cast<float>(input->PointerPosition().y) / 1920.f;
        if (input->PointerHeld() && !held_)
            Press(d);
        else if (input->PointerHeld())
            Hold(d, clock.DeltaTime());
        else if (held_)
            Release(clock.Time());
        // Updated after the branches, which compare this frame's pointer with the last frame's to
        // tell a press from a hold.
        held_ = input->PointerHeld();
    }
    Settle(clock.Time());
}

DV_REGISTER_COMPONENT(ScrollCamera);

}  // namespace dv
