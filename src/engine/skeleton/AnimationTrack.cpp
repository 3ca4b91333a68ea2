#include "engine/skeleton/AnimationTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dv {

void AnimationTrack::Set(const AnimationData* animation, bool loop) {
    ++generation_;
    queue_.clear();
    current_.reset();
    if (!animation) return;
    current_ = TrackEntry{animation, loop};
    fresh_ = true;
}

void AnimationTrack::Add(const AnimationData* animation, bool loop, double delay) {
    if (!animation) return;
    if (!current_) {
        Set(animation, loop);
        return;
    }
    const TrackEntry& before = queue_.empty() ? *current_ : queue_.back();
    const double played = queue_.empty() ? current_->time : 0;
    const double d = before.animation->duration;
    double startAt = delay;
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
    if (d <= 0) return 0;
    return static_cast<float>(current_->loop ? std::fmod(current_->time, d) : std::min(current_->time, d));
}

bool AnimationTrack::Report(double from, double to, TrackListener& listener) {
    const unsigned generation = generation_;
    const AnimationData& a = *current_->animation;
    const double d = a.duration;
    const bool fresh = fresh_;
    const auto inRange = [&](double at) {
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
            current_->completed = true;
            return complete();
        }
        return true;
    }
    if (d <= 0) return complete();
    const auto first = static_cast<int64_t>(std::max(0.0, std::floor((from - kEpsilon) / d)));
    const auto last = static_cast<int64_t>(std::floor((to + kEpsilon) / d));
    for (int64_t k = first; k <= last; ++k) {
        for (const EventKey& e : a.events) {
            const double at = k * d + e.time;
            if (at > to + kEpsilon) break;
            if (inRange(at) && !event(e)) return false;
        }
        if (inRange((k + 1) * d) && !complete()) return false;
    }
    return true;
}

void AnimationTrack::Update(double seconds, TrackListener& listener) {
    double remaining = std::max(seconds, 0.0);
    while (current_) {
        const double from = current_->time;
        const double to = from + remaining;
        const double never = std::numeric_limits<double>::infinity();
        const double switchAt = queue_.empty() ? never : std::max(queue_.front().startAt, from);
        if (!Report(from, std::min(to, switchAt), listener)) return;
        fresh_ = false;
        // A callback may have queued something; look again.
        const double due = queue_.empty() ? never : std::max(queue_.front().startAt, from);
        if (due > to + kEpsilon) {
            current_->time = to;
            return;
        }
        remaining = std::max(0.0, to - due);
        current_ = queue_.front();
        queue_.pop_front();
        current_->time = 0;
        fresh_ = true;
    }
}

}  // namespace dv
