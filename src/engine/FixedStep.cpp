#include "engine/FixedStep.h"

#include <algorithm>
#include <cmath>

namespace dv {

FixedStep::FixedStep(double stepSeconds, int maxSteps) : step_(stepSeconds), maxSteps_(maxSteps) {}

int FixedStep::Advance(double elapsedSeconds) {
    // A clock that jumps backwards or reports garbage must not stop or flood the simulation.
    if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0) elapsedSeconds = 0;
    accumulator_ += elapsedSeconds;
    // The small tolerance keeps 1/60 s of wall time from landing a hair under one step.
    const double tolerance = step_ * 1e-6;
    int steps = static_cast<int>(std::floor((accumulator_ + tolerance) / step_));
    if (steps > maxSteps_) {
        dropped_ += accumulator_ - maxSteps_ * step_;
        accumulator_ = 0;
        return maxSteps_;
    }
    accumulator_ = std::max(0.0, accumulator_ - steps * step_);
    return steps;
}

}  // namespace dv
