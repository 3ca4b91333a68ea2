#pragma once

#include "engine/Vector.h"

namespace dv {

class Transform;

// The small scale bounce of a held widget: towards `factor` times its
// resting scale while held, back to rest after, linearly over `seconds`. The
// resting scale is taken at each press, so scale set by the game between
// presses (a pulse) is kept.
class PressScale {
  public:
    void Press(Transform& t, float factor, float seconds);
    void Release(float seconds);
    // Moves the scale one frame on.
    void Step(Transform& t, double dt);
    // Straight back to rest (the widget was disabled mid-press).
    void Reset(Transform& t);
    bool Moving() const { return moving_; }

  private:
    Vector2 rest_{1, 1};
    float factor_ = 1;  // current fraction of the rest scale
    float goal_ = 1;
    float rate_ = 0;  // factor per second
    bool moving_ = false;
};

}  // namespace dv
