#pragma once

#include "engine/Handle.h"
#include "engine/Tween.h"

namespace dv {

class Behaviour;
class RectTransform;

// Slides a world-map side bar between its resting place past the screen edge
// and its open place. The tab that opens the bar hangs on the bar's edge as
// its child, so one move carries both and they can never part.
class SideBarSlide {
public:
    static constexpr double kTweenTime = 0.2;

    // `openX` is the bar's anchored x when open; where it rests is read now.
    void Bind(Behaviour& owner, RectTransform* bar, float openX);
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    // While it slides the bar asks for every frame: a headless step that jumped
    // the slide would leave the canvas laid out where the slide began, so a tap
    // on the step's last frame would find its rows and buttons off screen.
    bool IsSliding() const { return tween_.IsActive(); }

private:
    void SlideTo(float x);

    Behaviour* owner_ = nullptr;
    Handle<RectTransform> bar_;
    float restingX_ = 0;
    float openX_ = 0;
    bool open_ = false;
    Tween tween_;
};

}  // namespace dv
