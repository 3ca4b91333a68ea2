#include "engine/EventStepper.h"

#include <algorithm>
#include <cmath>

#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv {

int64_t EventStepper::Next(World& world, Scheduler& scheduler, int64_t frame, double until) {
    if (settle_) {
        settle_ = false;
        return 1;
    }
    const auto timeOf = [this, frame](int64_t frames) { return static_cast<double>(frame + frames) * step_; };
    const double now = timeOf(0);
    // A wake worked out as "now plus n frames" can land a rounding error past
    // frame n's own time; stopping a hair early costs at most a single frame
    // more (the wake is still due then), stopping a frame late would change
    // the game. Routines handled inside a step read the wall clock of the
    // step's start (the idle clock's stamp of a delivery): a second at most
    // keeps that close.
    const double due = std::min({until, scheduler.NextFrameNeeded(), world.NextFrameNeeded(now)});
    const double target = std::min(due - kRoundingSlack, now + kMaxStepSeconds);
    if (!(target > timeOf(1))) return 1;
    auto frames = static_cast<int64_t>(std::ceil((target - now) / step_));
    // The first frame whose time (as the clock counts it) reaches the target.
    while (frames > 1 && timeOf(frames - 1) >= target) --frames;
    while (timeOf(frames) < target) ++frames;
    if (frames > 1) {
        // What falls due before the step's last frame is handled on its own
        // frame first; whatever of it needs the world's next frame ends the step
        // there. Objects made or let go on the way are settled between frames,
        // unless the frame after is the step's last, which does that itself.
        const int64_t last = frame + frames;
        const int64_t reached = scheduler.CatchUp(last - 1, [&](int64_t next) {
            if (!world.HasFrameWork()) return true;
            return next < last && world.SettleBetweenFrames(timeOf(next - frame));
        });
        frames = reached + 1 - frame;
    }
    settle_ = frames > 1;
    return std::max<int64_t>(frames, 1);
}

}  // namespace dv
