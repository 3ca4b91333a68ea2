#include "engine/Clock.h"

#include <algorithm>

namespace dv {

void Clock::StepFrame(double realDelta, double frameDelta, Ticks wallNow) {
    realDelta = std::max(realDelta, 0.0);
    unscaledDelta_ = std::clamp(frameDelta, 0.0, realDelta);
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
    realtime_ += realDelta;
    ++frames_;
    now_ = wallNow;
}

SystemClock::SystemClock(Ticks wallStart, double step)
    : Clock(wallStart), step_(step), wallStart_(wallStart), last_(std::chrono::steady_clock::now()) {}

SystemClock SystemClock::Live() {
    return SystemClock(SystemNowTicks(), 0);
}

SystemClock SystemClock::Simulated(Ticks wallStart, double step) {
    return SystemClock(wallStart, step > 0 ? step : 1.0 / 60.0);
}

void SystemClock::BeginFrame() {
    if (IsSimulated()) {
        // Counting frames rather than summing seconds keeps the wall clock from
        // drifting by a rounding error per frame over a long run.
        ++simulatedFrames_;
        StepFrame(step_, step_,
                  AddTicks(wallStart_, TicksFromSeconds(static_cast<double>(simulatedFrames_) * step_)));
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const double measured = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    StepFrame(measured, std::min(measured, kMaxFrameDelta), SystemNowTicks());
}

Ticks SystemClock::SystemNowTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

}  // namespace dv
