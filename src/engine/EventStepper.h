#pragma once

#include <cstdint>

namespace dv {

class Scheduler;
class World;

// Plans the steps of a run that no one watches: each step goes straight to
// the first frame at or after the next moment a behaviour needs a frame, or
// `until`, the next outside event (input, a screenshot, the end of the run),
// so a quiet stretch of minutes costs one frame instead of thousands. Routine
// waits and tween ends inside the step are handled by the scheduler on the
// frames they fall in, which stay on the 1/60 s grid, as single steps would.
//
// After a step that jumped, the next is always a single frame: behaviours that
// look at the state each frame (a manager slot reading the saved game) get
// the one frame they would have had to follow what the jump's last frame did.
class EventStepper {
public:
    static constexpr double kMaxStepSeconds = 1.0;
    static constexpr double kRoundingSlack = 1e-7;  // seconds, far below a frame

    explicit EventStepper(double step) : step_(step) {}

    // Frames the next step covers (at least 1); `frame` is the clock's frame
    // count, whose game time is frame × step.
    int64_t Next(World& world, Scheduler& scheduler, int64_t frame, double until);

private:
    double step_;
    bool settle_ = false;
};

}  // namespace dv
