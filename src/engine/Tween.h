#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/Easing.h"
#include "engine/Routine.h"

namespace dv {

class Object;
class Scheduler;

struct TweenId {
    uint32_t slot = UINT32_MAX;
    uint32_t generation = 0;
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

// Restart jumps back to the start each loop; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

// A handle to a tween made by a Scheduler. It is cheap to copy and safe to keep:
// once the tween has completed, been killed or dropped (its owner gone), every
// call does nothing and IsActive answers false. Settings made on the frame the
// tween is made take effect before it first plays.
class Tween {
public:
    Tween() = default;
    Tween(Scheduler* scheduler, TweenId id) : scheduler_(scheduler), id_(id) {}

    bool IsActive() const;
    bool IsPlaying() const;
    TweenId Id() const { return id_; }

    Tween& SetEase(Ease ease);
    // `loops` plays; -1 loops forever (such a tween never completes by itself).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(double seconds);
    // The end value is an offset from the value the tween starts from. Only
    // before the tween first plays, and not for a sequence.
    Tween& SetRelative(bool relative = true);
    // Runs when the tween plays to its end (or is killed with complete = true),
    // unless `owner` is gone by then.
    Tween& OnComplete(const Object* owner, std::function<void()> fn);

    // Stops the tween where it is; with `complete`, first jumps to its end
    // (for an endless loop, the end of the current loop) and runs OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // `co_await tween` inside a routine resumes once the tween has completed or
    // has been killed or dropped; at once if it already has.
    struct Awaiter {
        Scheduler* scheduler;
        TweenId id;
        bool await_ready() const;
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return {scheduler_, id_}; }

protected:
    Scheduler* scheduler_ = nullptr;
    TweenId id_;
};

// Tweens and callbacks on one timeline. Appending moves a tween into the
// sequence: from then on it plays only as part of it (its own delay becomes a
// gap before it), and an endless loop inside a sequence plays once.
class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence(Scheduler* scheduler, TweenId id) : Tween(scheduler, id) {}

    // At the end of the timeline so far.
    Sequence& Append(Tween tween);
    // Alongside the last appended tween, starting when it starts.
    Sequence& Join(Tween tween);
    Sequence& Insert(double at, Tween tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(const Object* owner, std::function<void()> fn);
    Sequence& InsertCallback(double at, const Object* owner, std::function<void()> fn);
};

}  // namespace dv
