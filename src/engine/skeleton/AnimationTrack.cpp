/*
 * Plays one animation at a time along a growing clock and hands over to queued ones when they are
 * due. Update splits a frame at each takeover: Report calls the listener for the keys in the
 * stretch the current entry covers, then the time left over goes to the next entry. Listeners may
 * call back into the track, so a generation counter tells Report when its entry has been replaced.
 * When nothing is queued, NextKeyAfter supplies a bound below which later updates merely add to
 * the clock.
 */
#include "engine/skeleton/AnimationTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dv {

namespace {
// With this value the early exit in Update can't be taken, so the next frame does the full walk.
constexpr double kNoBound = -std::numeric_limits<double>::infinity();
}

void AnimationTrack::Set(const AnimationData* animation, bool loop) {
    // Raised even when the track is only cleared, so a Report that is in the middle of a callback
    // sees the change and stops.
    ++generation_;
    quietUntil_ = kNoBound;
    queue_.clear();
    current_.reset();
    if (!animation) return;
    current_ = TrackEntry{animation, loop};
    fresh_ = true;
}

void AnimationTrack::Add(const AnimationData* animation, bool loop, double delay) {
    if (!animation) return;
    if (!current_) {
        // With nothing playing there is no entry to wait for, so the delay is ignored.
        Set(animation, loop);
        return;
    }
    // The early exit in Update doesn't look at the queue, so an old bound could carry the clock
    // past the takeover.
    quietUntil_ = kNoBound;
    const TrackEntry& before = queue_.empty() ? *current_ : queue_.back();
    const double played = queue_.empty() ? current_->time : 0;
    const double d = before.animation->duration;
    double startAt = delay;
    // A 2 s one-shot with delay -0.5 hands over at 1.5. A 2 s loop that has played 5 s with delay
    // -0.25 hands over at 3 * 2 - 0.25 = 5.75. The epsilon makes a loop that is a hair short of
    // its end count as past it, so the following end is chosen.
    if (delay <= 0) {
        if (!before.loop)
            startAt = d + delay;
        else if (d <= 0)
            startAt = played + delay;
        else
            startAt = (std::floor(played / d + kEpsilon) + 1) * d + delay;
    }
    queue_.push_back(TrackEntry{animation, loop, 0, std::max(startAt, 0.0)});
}

void AnimationTrack::Clear() {
    Set(nullptr, false);
}

float AnimationTrack::PoseTime() const {
    if (!current_) return 0;
    const double d = current_->animation->duration;
    // Also keeps fmod from dividing by zero for a looping entry.
    if (d <= 0) return 0;
    return static_cast<float>(current_->loop ? std::fmod(current_->time, d) : std::min(current_->time, d));
}

bool AnimationTrack::Report(double from, double to, TrackListener& listener) {
    const unsigned generation = generation_;
    const AnimationData& a = *current_->animation;
    const double d = a.duration;
    const bool fresh = fresh_;
    const auto inRange = [&](double at) {
        // A fresh entry includes its start, so an event at time 0 is reported. Later stretches
        // leave their start out, because a key there was already reported as the end of the
        // stretch before.
        return (fresh ? at >= from - kEpsilon : at > from + kEpsilon) && at <= to + kEpsilon;
    };
    // Every callback may end this entry's reporting.
    const auto event = [&](const EventKey& e) {
        listener.OnEvent(*current_, e);
        return generation == generation_;
    };
    const auto complete = [&] {
        listener.OnComplete(*current_);
        return generation == generation_;
    };

    if (!current_->loop) {
        for (const EventKey& e : a.events)
            if (inRange(e.time) && !event(e)) return false;
        if (!current_->completed && d <= to + kEpsilon) {
            // Marked before the callback, so the listener sees the entry as completed and a held
            // last frame does not complete again.
            current_->completed = true;
            return complete();
        }
        return true;
    }
    // A loop without length has no ends to count, so it completes once per call and its events are
    // passed over.
    if (d <= 0) return complete();
    // For a 2 s loop going from 1.5 to 4.5 this visits loops 0 to 2 and reports the ends at 2 and
    // 4; the end at 6 is out of range.
    const auto first = static_cast<int64_t>(std::max(0.0, std::floor((from - kEpsilon) / d)));
    const auto last = static_cast<int64_t>(std::floor((to + kEpsilon) / d));
    for (int64_t k = first; k <= last; ++k) {
        for (const EventKey& e : a.events) {
            const double at = k * d + e.time;
            // Stopping here relies on the events being sorted by time.
            if (at > to + kEpsilon) break;
            if (inRange(at) && !event(e)) return false;
        }
        // Checked after the loop's own events and before those of the next loop, which keeps the
        // reports in time order.
        if (inRange((k + 1) * d) && !complete()) return false;
    }
    return true;
}

double AnimationTrack::NextKeyAfter(double from) const {
    const AnimationData& a = *current_->animation;
    const double d = a.duration;
    const double after = from + kEpsilon;
    double next = std::numeric_limits<double>::infinity();
    if (!current_->loop) {
        for (const EventKey& e : a.events)
            if (e.time > after) next = std::min(next, static_cast<double>(e.time));
        // A completed one-shot with no later event gives infinity, so holding its last frame stays
        // on the short path.
        if (!current_->completed) next = std::min(next, d);
        return next;
    }
    // Keys are looked for loop by loop as Report does; the loop after the one
    // `from` is in always holds a key past it (its end), and every later key
    // lies beyond that, as long as the events lie within a loop.
    if (d < 1e-3) return kNoBound;
    if (!a.events.empty() && (a.events.front().time < 0 || a.events.back().time > d)) return kNoBound;
    const auto first = static_cast<int64_t>(std::max(0.0, std::floor((from - kEpsilon) / d)));
    for (int64_t k = first; k <= first + 1; ++k) {
        for (const EventKey& e : a.events)
            if (const double at = k * d + e.time; at > after) next = std::min(next, at);
        if (const double end = (k + 1) * d; end > after) next = std::min(next, end);
    }
    return next;
}

void AnimationTrack::Update(double seconds, TrackListener& listener) {
    double remaining = std::max(seconds, 0.0);
    // The epsilon matches the one in Report: a key just beyond the frame's end already counts as
    // reached and needs the full walk.
    if (current_ && current_->time + remaining + kEpsilon < quietUntil_) {
        current_->time += remaining;
        return;
    }
    quietUntil_ = kNoBound;
    while (current_) {
        const double from = current_->time;
        const double to = from + remaining;
        const double never = std::numeric_limits<double>::infinity();
        const double switchAt = queue_.empty() ? never : std::max(queue_.front().startAt, from);
        // The stretch ends at the takeover, so the outgoing entry reports no keys beyond it. A
        // start time already passed is raised to the present one, so the clock doesn't run
        // backwards.
        if (!Report(from, std::min(to, switchAt), listener)) return;
        fresh_ = false;
        // A callback may have queued something; look again.
        const double due = queue_.empty() ? never : std::max(queue_.front().startAt, from);
        if (due > to + kEpsilon) {
            current_->time = to;
            if (queue_.empty()) quietUntil_ = NextKeyAfter(to);
            return;
        }
        // If the clock goes from 1.9 to 2.1 and the takeover is due at 2.0, the new entry still
        // plays 0.1 s in this frame.
        remaining = std::max(0.0, to - due);
        current_ = queue_.front();
        queue_.pop_front();
        current_->time = 0;
        fresh_ = true;
    }
}

}  // namespace dv
