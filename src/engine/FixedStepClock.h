#pragma once

#include "engine/Clock.h"

namespace dv {

// The windowed game's clock: every frame the behaviours see is one fixed
// simulation step, while the wall clock is read from the system, so time
// stamps stay true even after a stall the fixed step dropped.
class FixedStepClock : public Clock {
public:
    FixedStepClock(double step, Ticks wallOffset)
        : Clock(AddTicks(SystemClock::SystemNowTicks(), wallOffset)), step_(step), offset_(wallOffset) {}

    void BeginFrame() { StepFrame(step_, step_, AddTicks(SystemClock::SystemNowTicks(), offset_)); }

private:
    double step_;
    Ticks offset_;
};

}  // namespace dv
