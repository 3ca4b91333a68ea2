#pragma once

#include "engine/Clock.h"

namespace dv {

// A clock for tests: time moves only when the test says so.
class FakeClock : public Clock {
public:
    explicit FakeClock(Ticks wallStart = kUnixEpochTicks) : Clock(wallStart), wall_(wallStart) {}

    // One step of `seconds` real time, standing for `frames` frames; the wall
    // clock moves along with it.
    void Advance(double seconds, int64_t frames = 1) {
        wall_ += TicksFromSeconds(seconds);
        StepFrame(seconds, seconds, wall_, frames);
    }
    // Moves the wall clock alone, as a device clock change or a night away does;
    // the next frame reads it.
    void SetWallTicks(Ticks now) { wall_ = now; }

private:
    Ticks wall_;
};

}  // namespace dv
