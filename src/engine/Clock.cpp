/*
 * Advances game time, real time and the wall clock together, one step at a time. SystemClock works
 * out a step's length, measured or fixed, and passes it to StepFrame; the conversions between
 * frames, game time and wall time then rest on that latest step.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dv {

void Clock::StepFrame(double realDelta, double frameDelta, Ticks wallNow, int64_t frames) {
    realDelta = std::max(realDelta, 0.0);
    exactStep_ = 0;
    // Game time never outruns real time.
    unscaledDelta_ = std::clamp(frameDelta, 0.0, realDelta);
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
    realtime_ += realDelta;
    stepFrames_ = frames < 1 ? 1 : frames;
    frames_ += stepFrames_;
    now_ = wallNow;
}

// Must follow StepFrame, which clears exactStep_ and advances the frame count used here.
void Clock::CountFramesExactly(double step) {
    exactStep_ = step;
    time_ = static_cast<double>(frames_) * step;
}

double Clock::TimeOfFrame(int64_t frame) const {
    if (exactStep_ > 0) return static_cast<double>(frame) * exactStep_;
    if (stepFrames_ == 0) return time_;
    // Spreads the step evenly: at time 10 on frame 100, with a delta of 0.5 over 5 frames, frame
    // 98 lies at 9.8.
    return time_ - static_cast<double>(frames_ - frame) * (delta_ / static_cast<double>(stepFrames_));
}

int64_t Clock::FrameAt(double time) const {
    const double step = exactStep_ > 0 ? exactStep_ : stepFrames_ > 0 ? delta_ / static_cast<double>(stepFrames_) : 0;
    // Without a usable step, as at time scale 0, a time already reached gives the current frame
    // and a later one INT64_MAX, meaning never.
    if (!(step > 0) || !std::isfinite(time)) return time <= time_ ? frames_ : INT64_MAX;
    // Rounding can put this estimate a frame off; the two loops settle on the first frame at or
    // after the time.
    auto frame = frames_ - static_cast<int64_t>(std::floor((time_ - time) / step));
    while (TimeOfFrame(frame - 1) >= time) --frame;
    while (TimeOfFrame(frame) < time) ++frame;
    return frame;
}

double Clock::TimeAtWall(Ticks wall) const {
    if (wall <= now_) return time_;
    if (timeScale_ <= 0) return std::numeric_limits<double>::infinity();
    return time_ + SecondsFromTicks(wall - now_) * timeScale_;
}

SystemClock::SystemClock(Ticks wallStart, double step)
    : Clock(wallStart), step_(step), wallStart_(wallStart), last_(std::chrono::steady_clock::now()) {}

SystemClock SystemClock::Live() {
    return SystemClock(SystemNowTicks(), 0);
}

SystemClock SystemClock::Simulated(Ticks wallStart, double step) {
    return SystemClock(wallStart, step > 0 ? step : 1.0 / 60.0);
}

void SystemClock::BeginFrames(int64_t frames) {
    frames = frames < 1 ? 1 : frames;
    // Counting frames rather than summing seconds keeps the clocks from
    // drifting by a rounding error per frame over a long run.
    simulatedFrames_ += frames;
    const double time = static_cast<double>(simulatedFrames_) * step_;
    const double span = static_cast<double>(frames) * step_;
    StepFrame(span, span, AddTicks(wallStart_, TicksFromSeconds(time)), frames);
    if (TimeScale() == 1) CountFramesExactly(step_);
}

void SystemClock::BeginFrame() {
    if (IsSimulated()) {
        BeginFrames(1);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const double measured = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    // A stall of 2 seconds adds 2 to the real time but only a third of a second, before scaling,
    // to the game time.
    StepFrame(measured, std::min(measured, kMaxFrameDelta), SystemNowTicks());
}

Ticks SystemClock::SystemNowTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 nanoseconds, so one second gives 10,000,000.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

}  // namespace dv
