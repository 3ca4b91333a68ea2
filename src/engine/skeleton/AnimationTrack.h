#pragma once

#include <deque>
#include <limits>
#include <optional>

#include "engine/skeleton/SkeletonData.h"

namespace dv {

// One animation playing on a track, or waiting in its queue.
struct TrackEntry {
    const AnimationData* animation = nullptr;
    bool loop = false;
    // Seconds played (all loops together).
    double time = 0;
    // For a queued entry: when it takes over, in seconds of the entry before it.
    double startAt = 0;
    bool completed = false;  // a one-shot that reached its end
};

// What a track reports while it plays. A callback may set another animation
// or clear the track; the track then stops reporting for that frame, and a
// newly set entry starts from its beginning on the next. Queuing from a
// callback is fine too.
class TrackListener {
public:
    virtual ~TrackListener() = default;
    // A one-shot reached its end, or a looping animation the end of a loop.
    virtual void OnComplete(const TrackEntry& entry) = 0;
    virtual void OnEvent(const TrackEntry& entry, const EventKey& event) = 0;
};

// A single animation track with a queue: `Set` replaces what plays at once
// and drops the queue; `Add` queues an animation behind the last one. A
// one-shot with nothing queued after it holds its last frame.
class AnimationTrack {
public:
    // Keys within this much of a frame's end count as reached on that frame, so
    // that summing 1/60 s steps does not push an end into the next frame.
    static constexpr double kEpsilon = 1e-6;

    void Set(const AnimationData* animation, bool loop);
    // With delay > 0 the animation takes over `delay` seconds after the one
    // before it started; with delay <= 0, at the next completion of the one
    // before it (its end, or the end of the loop it is in) plus `delay`.
    void Add(const AnimationData* animation, bool loop, double delay);
    void Clear();

    // Advances by `seconds` (already time-scaled), reporting completions and
    // events in time order, and moving on to queued entries when they are due.
    void Update(double seconds, TrackListener& listener);

    const TrackEntry* Current() const { return current_ ? &*current_ : nullptr; }
    const std::deque<TrackEntry>& Queue() const { return queue_; }
    // Seconds into the current animation to pose it at: within the loop, or
    // held at the end of a one-shot.
    float PoseTime() const;

private:
    // Reports what falls in (from, to] of the current entry — [from, to] for
    // one that has just started. False when a callback changed the track.
    bool Report(double from, double to, TrackListener& listener);
    // The earliest key (event or completion) of the current entry that Report
    // could still find after `from`, or -infinity when no bound is cheap to give.
    double NextKeyAfter(double from) const;

    // Most frames of a long animation pass no key: while nothing is queued and
    // a frame ends before this, it only moves the time on. Anything that
    // changes the track or its queue drops the bound, so that frame reads only
    // this and the current entry, which sit together ahead of the rest.
    double quietUntil_ = -std::numeric_limits<double>::infinity();
    std::optional<TrackEntry> current_;
    bool fresh_ = false;       // the current entry has not been advanced yet
    unsigned generation_ = 0;  // bumped by every Set and Clear
    std::deque<TrackEntry> queue_;
};

}  // namespace dv
