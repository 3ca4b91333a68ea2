#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Easing.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/TweenTrack.h"

namespace dv {

inline constexpr uint32_t kNoTween = UINT32_MAX;

// A pending resumption of one suspension of one routine (the token tells
// that suspension from any later one of the same routine).
struct RoutineWakeup {
    uint32_t slot;
    uint32_t token;
};

// One tween or sequence as the scheduler keeps it. Its timeline runs from 0 to
// Total(): `loops` plays of `duration`. A leaf drives a track; a sequence holds
// items (child tweens and callbacks) at offsets inside one play.
struct TweenNode {
    enum class State { Waiting, Running, Paused, Done };

    struct Item {
        double offset = 0;
        uint32_t child = kNoTween;            // a tween, or
        std::unique_ptr<CallbackList<>> cue;  // a callback
    };

    // --- identity and ownership
    uint32_t generation = 0;
    bool inUse = false;
    uint32_t parent = kNoTween;
    std::shared_ptr<Object*> owner;
    bool owned = false;

    // --- what it plays
    std::unique_ptr<TweenTrack> track;  // null for a sequence
    bool isSequence = false;
    std::vector<Item> items;  // kept sorted by offset, ties in insertion order
    double cursor = 0;        // where Append puts the next item
    double lastAppended = 0;  // where Join puts the next item

    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1 forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;

    // --- where it is
    bool begun = false;
    double position = 0;  // on its own timeline
    double inner = 0;     // sequences: where the items were last put, inside one play

    // --- top level only
    State state = State::Waiting;
    double madeAt = 0;     // game time it was made
    double startTime = 0;  // game time at which its timeline's 0 is (after the delay)
    double pausedAt = 0;   // timeline position (or delay left) when paused
    bool pausedBeforeStart = false;
    uint32_t token = 0;  // bumped to cancel its pending timer entries
    uint32_t runningIndex = kNoTween;

    CallbackList<> onComplete;
    std::vector<RoutineWakeup> waiters;  // routines awaiting its end

    bool OwnerAlive() const { return !owned || (owner && *owner); }
    double Total() const { return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops; }
};

// Plays `node` to `to` on its own timeline (clamped to it): leaves apply their
// value, sequences sweep their items, run the callbacks passed on the way and
// the OnComplete of every child that reaches its end. Children whose owner is
// gone are skipped.
void AdvanceTween(std::vector<std::unique_ptr<TweenNode>>& pool, TweenNode& node, double to);

}  // namespace dv
