#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Ticks.h"

namespace dv {

// One simulation frame: the step of every frame a behaviour sees, and the unit
// of the rules that count frames.
inline constexpr double kFrameSeconds = 1.0 / 60.0;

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
    // Frames this step stands for: 1, or more where a headless run jumped over
    // frames in which nothing was due. Rules that count frames add this.
    int64_t FramesThisStep() const { return stepFrames_; }
    // The game time frame `frame` of this step has (or had), and the first
    // frame whose time is at or after `time`: how the scheduler works through
    // a step that covers many frames one frame at a time.
    double TimeOfFrame(int64_t frame) const;
    int64_t FrameAt(double time) const;
    // The wall clock at the start of this frame, UTC ticks.
    Ticks NowTicks() const { return now_; }
    // The game time at which the wall clock reaches `wall`, as the two move
    // together (how a behaviour waiting for a stamp names its next frame).
    double TimeAtWall(Ticks wall) const;

    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

protected:
    Clock(Ticks wallStart) : now_(wallStart) {}
    // `frameDelta` is the unscaled game time of the frame: the real delta, or
    // less when a long stall is cut short. `frames` is how many frames it covers.
    void StepFrame(double realDelta, double frameDelta, Ticks wallNow, int64_t frames = 1);
    // A clock that counts time in whole steps gives the game time as frames ×
    // step instead of a running sum, so a jump over n frames lands on exactly
    // the time that n single frames reach.
    void CountFramesExactly(double step);

private:
    double delta_ = 0;
    double unscaledDelta_ = 0;
    double time_ = 0;
    double realtime_ = 0;
    int64_t frames_ = 0;
    int64_t stepFrames_ = 0;
    double exactStep_ = 0;  // set while the time is frames × this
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
    // Simulated only: one step standing for `frames` frames of `step` each.
    void BeginFrames(int64_t frames);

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
