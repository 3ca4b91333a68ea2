#pragma once

namespace dv {

// Turns elapsed time into a whole number of fixed simulation steps. Time
// that does not fill a step carries over to the next call. After a long
// stall (a breakpoint, a suspended laptop) at most `maxSteps` run and the
// rest is dropped, so a slow frame never snowballs into ever slower frames.
class FixedStep {
public:
    FixedStep(double stepSeconds, int maxSteps);

    // Adds elapsed seconds; answers how many steps to run now.
    int Advance(double elapsedSeconds);

    double StepSeconds() const { return step_; }
    // Seconds thrown away by the clamp since construction.
    double DroppedSeconds() const { return dropped_; }

private:
    double step_;
    int maxSteps_;
    double accumulator_ = 0;
    double dropped_ = 0;
};

}  // namespace dv
