/*
 * Eases a transform's scale between its rest and a fraction of it. Press sets the goal and speed,
 * Release turns the goal back to 1, and Step has to run each frame until the factor is 1 again.
 */
#include "engine/ui/PressScale.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace dv {

void PressScale::Press(Transform& t, float factor, float seconds) {
    // A press during the bounce back keeps the earlier rest, since the current scale is still
    // partly shrunk or grown.
    if (!moving_) rest_ = t.LocalScale();
    goal_ = factor;
    rate_ = seconds > 0 ? std::fabs(1 - factor) / seconds : 0;
    moving_ = true;
    if (rate_ == 0) Step(t, 0);
}

void PressScale::Release(float seconds) {
    if (!moving_) return;
    goal_ = 1;
    rate_ = seconds > 0 ? std::max(rate_, std::fabs(1 - factor_) / seconds) : 0;
}

void PressScale::Step(Transform& t, double dt) {
    if (!moving_) return;
    // Rate 0 means at once: the huge step is cut off at the goal.
    const float step = rate_ == 0 ? 1e9f : rate_ * static_cast<float>(dt);
    factor_ = factor_ < goal_ ? std::min(goal_, factor_ + step) : std::max(goal_, factor_ - step);
    t.SetLocalScale(rest_ * factor_);
    if (factor_ == 1 && goal_ == 1) moving_ = false;
}

void PressScale::Reset(Transform& t) {
    if (!moving_) return;
    factor_ = goal_ = 1;
    t.SetLocalScale(rest_);
    moving_ = false;
}

}  // namespace dv
