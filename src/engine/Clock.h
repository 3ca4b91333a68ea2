#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Ticks.h"

namespace dv {

// The frame's view of time, read once per frame by the main loop and then only
// read by everything else during the frame, so every behaviour of one frame sees
// the same moment. Subclasses differ only in where a frame's time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    // Scaled game seconds since the previous frame; routines and tweens run on these.
    double DeltaTime() const { return delta_; }
    // The frame's game time before the time scale.
    double UnscaledDeltaTime() const { return unscaledDelta_; }
    // Scaled game seconds since start.
    double Time() const { return time_; }
    double RealtimeSinceStartup() const { return realtime_; }
    int64_t FrameCount() const { return frames_; }
    // The wall clock at the start of this frame, UTC ticks.
    Ticks NowTicks() const { return now_; }

    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

protected:
    Clock(Ticks wallStart) : now_(wallStart) {}
    // `frameDelta` is the unscaled game time of the frame: the real delta, or
    // less when a long stall is cut short.
    void StepFrame(double realDelta, double frameDelta, Ticks wallNow);

private:
    double delta_ = 0;
    double unscaledDelta_ = 0;
    double time_ = 0;
    double realtime_ = 0;
    int64_t frames_ = 0;
    Ticks now_ = 0;
    double timeScale_ = 1;
};

// The clock of the running game.
// Live: each frame measures the monotonic clock and reads the system wall clock.
// Simulated (headless runs): each frame is a fixed step given by the main loop,
// and the wall clock is the start time plus an offset plus the simulated
// seconds, so a long run at high speed lives through days the way a player would.
class SystemClock : public Clock {
public:
    // A single frame longer than this (a stall, a debugger, the app in the
    // background) counts as this much game time; time away is measured with
    // wall-clock stamps, not frame deltas.
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;

    static SystemClock Live();
    // Every frame lasts `step` seconds (no clamping); the wall clock starts at
    // `wallStart` (the caller adds any offset to the real start time).
    static SystemClock Simulated(Ticks wallStart, double step);

    void BeginFrame();

    bool IsSimulated() const { return step_ > 0; }

    static Ticks SystemNowTicks();

private:
    SystemClock(Ticks wallStart, double step);

    double step_;  // 0 when live
    Ticks wallStart_;
    int64_t simulatedFrames_ = 0;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace dv
