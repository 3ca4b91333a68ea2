#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/TimerQueue.h"
#include "engine/Tween.h"
#include "engine/TweenNode.h"
#include "engine/TweenTrack.h"
#include "engine/Vector.h"

namespace dv {

class Behaviour;
class Clock;
class GameObject;
class World;

// Runs every routine and tween on the game time of one clock, once a frame
// (between Update and LateUpdate once attached to a world).
//
// A step that stands for many frames (a headless run jumping ahead) is worked
// through frame by frame: whatever falls due in it is handled at the game
// time and frame count of the frame it falls in, as single steps would have
// handled it, and only the playing tweens are set once, at the step's end.
//
// Waits, tween starts (after their delay) and tween ends sit in one timer
// queue and are handled in the order they fall due, so a routine waiting for
// 1.0 s and a tween ending at 0.9 s in the same frame see the tween end first.
// A frame on which nothing is due costs nothing per waiting routine or tween;
// only tweens that are playing are applied every frame, each at the value its
// start, end and the clock give.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Hooks the frame pass into the world and makes this the world's scheduler
    // (Of). The world must outlive the scheduler or be detached from it first.
    void Attach(World& world);
    void Detach();
    // The scheduler attached to the world; a behaviour reaches it through its world.
    static Scheduler& Of(const World& world);
    // The same, or null where none is attached (a world drawn without a running game).
    static const Scheduler* Find(const World& world);

    // The frame pass, at the clock's current game time.
    void Tick();
    // Ahead of a step over many frames: handles what falls due on the frames
    // after the clock's, up to `lastFrame`, each on its own frame. After each
    // it asks `carryOn(next frame)`, at that frame's game time (the world's
    // Starts between the two see it), and stops after the first frame that
    // leaves it false or sets a sequence with callbacks playing (the world then
    // needs its next frame). Answers the last frame it handled, with the
    // playing tweens set as that frame's pass would have left them.
    int64_t CatchUp(int64_t lastFrame, const std::function<bool(int64_t)>& carryOn);

    // --- routines
    // Runs the routine at once up to its first wait.
    RoutineId Start(Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineId id) const;
    void Wake(RoutineId id);

    // --- tweens
    // Any property, bound to `owner`: when the owner is gone the tween is
    // dropped without a word and the getter and setter are never called again.
    template <class T>
    Tween To(const Object* owner, std::function<T()> get, std::function<void(const T&)> set, T to,
             double duration) {
        return Make(owner, std::make_unique<PropertyTrack<T>>(std::move(get), std::move(set), std::move(to)),
                    duration);
    }
    Tween Move(GameObject& target, Vector3 to, double duration);  // world position
    Tween LocalMove(GameObject& target, Vector3 to, double duration);
    Tween Scale(GameObject& target, Vector2 to, double duration);      // local scale
    Tween Rotate(GameObject& target, float degrees, double duration);  // local z rotation
    // A sequence bound to `owner` (none: it lives until it ends or is killed).
    Sequence NewSequence(const Object* owner = nullptr);

    // Kills every tween (and sequence) bound to `owner`, as Tween::Kill does.
    void KillTweensOf(const Object& owner, bool complete = false);

    size_t PlayingTweens() const { return running_.size(); }

    // The game time of the next frame it needs of its own: the very next one
    // (`Now()`) while a sequence with callbacks plays (they fall between the
    // timer entries), else none (infinity). Waits, tween starts and ends need
    // no frame: a step over many frames handles them in it.
    double NextFrameNeeded() const;

    // The game time (seconds) its routines and tweens run on; never the wall
    // clock. Inside a step over many frames: the time of the frame being handled.
    double Now() const;

private:
    friend class Tween;
    friend class Sequence;
    friend struct Tween::Awaiter;
    friend struct WaitSeconds;
    friend struct NextFrame;
    friend struct WaitForWake;

    // Timer entries name a routine or a tween slot; the top bit tells which.
    static constexpr uint32_t kTweenBit = 0x80000000u;

    struct RoutineSlot {
        Routine::Handle handle;
        Handle<Behaviour> owner;
        uint32_t span = 0;  // the owner's live span it was started in
        uint32_t generation = 0;
        uint32_t token = 0;          // bumped at each suspension and resumption: tells a wake-up's suspension
        int64_t suspendedFrame = 0;  // clock frame of the last suspension
        bool inUse = false;
        bool parked = false;  // waiting for Wake
        bool resuming = false;
        bool stopRequested = false;
    };
    using Wakeup = RoutineWakeup;

    // --- routines
    RoutineSlot* Find(RoutineId id);
    const RoutineSlot* Find(RoutineId id) const;
    // Marks the routine suspended and answers the token its wake-up must carry.
    std::optional<uint32_t> Suspend(RoutineId id);
    void WaitFor(RoutineId id, double seconds);
    void Park(RoutineId id, const std::function<void(RoutineId)>& park);
    void AwaitTween(TweenId tween, RoutineId routine);
    void Run(uint32_t slot);
    // A routine never resumes on the frame it suspended: a wake-up that comes
    // too early waits for the next pass.
    void Resume(Wakeup wakeup);
    void RunPending();
    void Destroy(uint32_t slot);

    // --- tweens
    Tween Make(const Object* owner, std::unique_ptr<TweenTrack> track, double duration);
    uint32_t Allocate();
    TweenNode* Find(TweenId id);
    const TweenNode* Find(TweenId id) const;
    // Pushes the node's next timer entry for its state, cancelling earlier ones.
    void Schedule(TweenNode& node, uint32_t slot);
    void OnTweenTimer(uint32_t slot, uint32_t token);
    void StartPlaying(TweenNode& node, uint32_t slot);
    void StopPlaying(TweenNode& node);
    void StepPlaying();
    void Complete(TweenNode& node, uint32_t slot);
    // Ends the tween: its waiters resume; the slot is recycled at the end of the pass.
    void Finish(TweenNode& node, uint32_t slot);
    void Recycle();
    // Moves a top-level tween into the sequence at `offset`.
    void Adopt(TweenId sequence, Tween child, double offset);
    double Cursor(TweenId sequence) const;
    void AppendInterval(TweenId sequence, double seconds);
    void AddCue(TweenId sequence, double at, const Object* owner, std::function<void()> fn);
    void UpdateLength(uint32_t slot);
    void SetLoops(TweenId id, int loops, LoopType type);
    void SetDelay(TweenId id, double seconds);
    void KillTween(TweenId id, bool complete);
    void PauseTween(TweenId id);
    void PlayTween(TweenId id);
    bool IsPlaying(TweenId id) const;

    // The frame of the clock's current step being handled, and the routine
    // rule's frame count (a routine never resumes on the frame it suspended).
    void HandleFrame(int64_t frame);
    int64_t Frame() const;

    const Clock& clock_;
    World* world_ = nullptr;
    bool ticking_ = false;
    int64_t frame_ = 0;
    double now_ = 0;
    int hookId_ = 0;

    TimerQueue timers_;
    std::vector<RoutineSlot> routines_;
    std::vector<uint32_t> freeRoutines_;
    std::vector<Wakeup> pending_;  // resumed as soon as the frame allows

    std::vector<std::unique_ptr<TweenNode>> tweens_;
    std::vector<uint32_t> freeTweens_;
    std::vector<uint32_t> finished_;  // recycled at the end of the pass
    std::vector<uint32_t> running_;
};

}  // namespace dv
