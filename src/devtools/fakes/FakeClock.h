#pragma once

#include "engine/Clock.h"

namespace dv {

// A clock for tests: time moves only when the test says so.
class FakeClock : public Clock {
public:
    explicit FakeClock(Ticks wallStart = kUnixEpochTicks) : Clock(wallStart), wall_(wallStart) {}

    // One frame of `seconds` real time; the wall clock moves along with it.
    void Advance(double seconds) {
        wall_ += TicksFromSeconds(seconds);
        StepFrame(seconds, seconds, wall_);
    }
    // Moves the wall clock alone, as a device clock change or a night away does;
    // the next frame reads it.
    void SetWallTicks(Ticks now) { wall_ = now; }

private:
    Ticks wall_;
};

}  // namespace dv
