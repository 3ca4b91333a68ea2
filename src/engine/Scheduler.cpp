/*
 * Resumes coroutine routines and advances tweens on the game time of one clock. Each pass walks
 * the frames of the clock's step: timer entries and the pending list wake routines and start or
 * end tweens, then the playing tweens are set once and finished slots are recycled. Both tables
 * reuse their slots, so ids carry a generation and wake-ups a token; bumping either makes older
 * copies harmless. Starting, waiting, pausing and killing mostly change node state and queue an
 * entry for a later pass to act on. During a pass, time is that of the frame being handled, not
 * the clock's latest.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace dv {

namespace {

// Lists every attached scheduler with its world, in order of attachment. It is a local static, so
// it is built on first use, and lookups walk it from the front.
std::vector<std::pair<const World*, Scheduler*>>& Attached() {
    static std::vector<std::pair<const World*, Scheduler*>> attached;
    return attached;
}

// Drives one property of an object's transform.
class TransformTrack final : public TweenTrack {
public:
    enum class Kind { Position, LocalPosition, Scale, Rotation };

    TransformTrack(GameObject& target, Kind kind, Vector3 to) : target_(&target), kind_(kind), to_(to) {}

    // Reads the start value here and not in the constructor, so whatever moved the object between
    // making the tween and its first play is taken into account.
    void Begin() override {
        Transform& t = target_->GetTransform();
        switch (kind_) {
            case Kind::Position:
                from_ = t.Position();
                break;
            case Kind::LocalPosition:
                from_ = t.LocalPosition();
                break;
            case Kind::Scale:
                from_ = t.LocalScale();
                break;
            case Kind::Rotation:
                // An angle travels in x alone, which is also the only component Apply reads back
                // for a rotation.
                from_ = {t.LocalRotation(), 0.f};
                break;
        }
        // Turns an offset into an end value: from 2 with a relative 3 ends at 5. It must follow
        // the switch, which sets from_.
        if (relative_) to_ = from_ + to_;
    }
    void Apply(float eased) override {
        Transform& t = target_->GetTransform();
        const Vector3 v = LerpValue(from_, to_, eased);
        switch (kind_) {
            case Kind::Position:
                t.SetPosition(v);
                break;
            case Kind::LocalPosition:
                t.SetLocalPosition(v);
                break;
            case Kind::Scale:
                // Scale has two components here, so z is dropped.
                t.SetLocalScale(v.XY());
                break;
            case Kind::Rotation:
                t.SetLocalRotation(v.x);
                break;
        }
    }

private:
    // The tween's owner is this object, and the scheduler applies no tween
    // whose owner is gone; the handle is a second guard.
    Handle<GameObject> target_;
    Kind kind_;
    Vector3 from_;
    // For a relative tween this is an offset until Begin has run, and the end value from then on.
    Vector3 to_;
};

}  // namespace

// ---------------------------------------------------------------- the frame

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

// Detaches first, so the world no longer holds a hook that calls into this object, then frees the
// coroutine frames of routines that have not ended.
Scheduler::~Scheduler() {
    Detach();
    for (auto& r : routines_)
        if (r.inUse && r.handle) r.handle.destroy();
}

// Leaves any former world first, so a scheduler serves one world at a time. The hook captures this
// and ignores the time it is handed, since Tick reads the clock itself.
void Scheduler::Attach(World& world) {
    Detach();
    world_ = &world;
    hookId_ = world.AddFrameHook(FramePhase::AfterUpdate, [this](double) { Tick(); });
    Attached().emplace_back(&world, this);
}

void Scheduler::Detach() {
    // Makes a second call harmless; the destructor and Attach both rely on that.
    if (!world_) return;
    world_->RemoveFrameHook(hookId_);
    std::erase_if(Attached(), [this](const auto& a) { return a.second == this; });
    world_ = nullptr;
}

// If several schedulers were attached to one world, the earliest still attached answers.
const Scheduler* Scheduler::Find(const World& world) {
    for (auto& [w, s] : Attached())
        if (w == &world) return s;
    return nullptr;
}

// For callers that cannot go on without a scheduler: throws where Find would answer null.
Scheduler& Scheduler::Of(const World& world) {
    for (auto& [w, s] : Attached())
        if (w == &world) return *s;
    throw std::logic_error("no scheduler is attached to this world");
}

// Within a pass this is the handled frame's time, so a wait begun on frame 130 of a long step
// counts from frame 130 and not from the step's end.
double Scheduler::Now() const {
    return ticking_ ? now_ : clock_.Time();
}

int64_t Scheduler::Frame() const {
    return ticking_ ? frame_ : clock_.FrameCount();
}

void Scheduler::Tick() {
    const int64_t last = clock_.FrameCount();
    // The first frame of the step: at frame count 10 with 4 frames in the step, the pass runs over
    // frames 7 to 10.
    int64_t frame = last - clock_.FramesThisStep() + 1;
    ticking_ = true;
    for (;;) {
        HandleFrame(frame);
        // The last frame is handled even with nothing due on it, which leaves now_ at the step's
        // end for StepPlaying. It also keeps the clamp's lower bound, frame + 1, from passing
        // last.
        if (frame >= last) break;
        // Frames with nothing due are passed over.
        frame = pending_.empty() ? std::clamp(clock_.FrameAt(timers_.NextDue()), frame + 1, last) : frame + 1;
    }
    // Order matters here: setting the tweens can finish some and queue their waiters, RunPending
    // then resumes those in the same pass, and only afterwards may the finished slots be reused.
    StepPlaying();
    RunPending();
    Recycle();
    ticking_ = false;
}

// With the clock at frame 100, lastFrame 160 and the next entry due on 130, frame 130 is handled
// and carryOn(131) asked. A false answer returns 130; a true one with nothing more due returns
// 160, since empty frames count as handled.
int64_t Scheduler::CatchUp(int64_t lastFrame, const std::function<bool(int64_t)>& carryOn) {
    int64_t frame = clock_.FrameCount();
    int64_t reached = lastFrame;
    ticking_ = true;
    while (frame < lastFrame) {
        // The next frame with anything due; frames with nothing due are passed over.
        frame = std::max(pending_.empty() ? clock_.FrameAt(timers_.NextDue()) : frame + 1, frame + 1);
        if (frame > lastFrame) break;
        HandleFrame(frame);
        // A finite answer means a sequence with callbacks is playing. Its cues have no timer
        // entries, so skipping ahead would pass over the frames they belong to.
        if (std::isfinite(NextFrameNeeded())) {
            reached = frame;
            break;
        }
        // Moves time on to the next frame for carryOn alone; both values are set back to the
        // reached frame after the loop.
        frame_ = frame + 1;
        now_ = clock_.TimeOfFrame(frame + 1);
        if (!carryOn(frame + 1)) {
            reached = frame;
            break;
        }
    }
    // The step's last frame begins from what the frame before it left: the
    // playing tweens where that frame's pass put them. What reads them before
    // the last frame's own pass (the bot's look, an Update) sees what single
    // frames would have shown, not where the step before left them.
    frame_ = reached;
    now_ = clock_.TimeOfFrame(reached);
    StepPlaying();
    RunPending();
    Recycle();
    ticking_ = false;
    return reached;
}

// Wake-ups held from earlier frames go first. Pending ones run again after every timer entry, so a
// routine awaiting a tween that ended at 0.9 resumes before one whose wait ended at 1.0.
void Scheduler::HandleFrame(int64_t frame) {
    frame_ = frame;
    now_ = clock_.TimeOfFrame(frame);
    RunPending();
    while (auto entry = timers_.PopDue(now_)) {
        // The top bit marks a tween entry and is masked off to get the slot, so slot numbers must
        // stay below that bit.
        if (entry->target & kTweenBit) {
            OnTweenTimer(entry->target & ~kTweenBit, entry->token);
        } else {
            Resume({entry->target, entry->token});
        }
        RunPending();
    }
}

namespace {

// Whether playing the node runs anything but its own tracks on the way: a
// callback, or a child's OnComplete, which must run on their own frames.
bool CallsBack(const std::vector<std::unique_ptr<TweenNode>>& pool, const TweenNode& node) {
    for (const auto& item : node.items) {
        if (item.cue) return true;
        if (item.child == kNoTween) continue;
        const TweenNode& child = *pool[item.child];
        if (child.onComplete.LiveCount() > 0 || CallsBack(pool, child)) return true;
    }
    return false;
}

}  // namespace

// The OnComplete of the outermost sequence does not count, because it runs from that sequence's
// own end entry in the timer queue.
double Scheduler::NextFrameNeeded() const {
    for (uint32_t slot : running_)
        if (tweens_[slot]->isSequence && CallsBack(tweens_, *tweens_[slot])) return Now();
    return std::numeric_limits<double>::infinity();
}

// ---------------------------------------------------------------- routines

Scheduler::RoutineSlot* Scheduler::Find(RoutineId id) {
    if (id.slot >= routines_.size()) return nullptr;
    RoutineSlot& r = routines_[id.slot];
    return r.inUse && r.generation == id.generation ? &r : nullptr;
}

const Scheduler::RoutineSlot* Scheduler::Find(RoutineId id) const {
    return const_cast<Scheduler*>(this)->Find(id);
}

RoutineId Scheduler::Start(Behaviour& owner, Routine routine) {
    uint32_t slot;
    if (!freeRoutines_.empty()) {
        slot = freeRoutines_.back();
        freeRoutines_.pop_back();
    } else {
        slot = static_cast<uint32_t>(routines_.size());
        routines_.emplace_back();
    }
    RoutineSlot& r = routines_[slot];
    r.handle = routine.Release();
    r.owner = Handle<Behaviour>(&owner);
    // Remembers which live span the routine belongs to, so an owner switched off and on again does
    // not revive it.
    r.span = owner.LiveSpan();
    r.inUse = true;
    r.parked = r.resuming = r.stopRequested = false;
    // Taken before Run, which may free the slot and bump its generation, or grow the table and
    // leave r dangling.
    const RoutineId id{slot, r.generation};
    r.handle.promise().scheduler = this;
    r.handle.promise().id = id;
    // Destroy bumps the generation, so the id returned here is already stale and IsRunning answers
    // false for it.
    if (!owner.IsLive()) {
        // Nothing may run for a behaviour that is off.
        Destroy(slot);
        return id;
    }
    Run(slot);
    return id;
}

// Resumes the coroutine until its next wait or its end. While resuming is set, Destroy only leaves
// a request, so the frame still exists when done() is read afterwards.
void Scheduler::Run(uint32_t slot) {
    routines_[slot].resuming = true;
    const Routine::Handle h = routines_[slot].handle;
    h.resume();
    // The routine may have started others and grown the table.
    RoutineSlot& r = routines_[slot];
    r.resuming = false;
    if (h.done() || r.stopRequested) Destroy(slot);
}

// Bumping the token makes wake-ups queued for earlier suspensions stale. A stale id gets no token,
// and the callers then queue nothing.
std::optional<uint32_t> Scheduler::Suspend(RoutineId id) {
    RoutineSlot* r = Find(id);
    if (!r) return std::nullopt;
    r->suspendedFrame = Frame();
    return ++r->token;
}

// A wait of 0.5 begun at 2.0 falls due at 2.5. A wait of zero or less goes to the pending list
// instead, where the suspended frame holds it until the next frame.
void Scheduler::WaitFor(RoutineId id, double seconds) {
    const auto token = Suspend(id);
    if (!token) return;
    if (seconds > 0) {
        timers_.Push(Now() + seconds, id.slot, *token);
    } else {
        pending_.push_back({id.slot, *token});
    }
}

void Scheduler::Park(RoutineId id, const std::function<void(RoutineId)>& park) {
    if (!Suspend(id)) return;
    // Set before the callback runs, so a Wake made from inside it already finds the routine
    // parked.
    routines_[id.slot].parked = true;
    if (park) park(id);
}

// Clears parked, so a second Wake for the same suspension does nothing. The routine resumes from
// the pending list, not inside this call.
void Scheduler::Wake(RoutineId id) {
    RoutineSlot* r = Find(id);
    if (!r || !r->parked) return;
    r->parked = false;
    pending_.push_back({id.slot, r->token});
}

// The waiter is kept on the node, and Finish moves it to the pending list. If the tween is already
// gone the routine is queued directly and goes on next frame.
void Scheduler::AwaitTween(TweenId tween, RoutineId routine) {
    const auto token = Suspend(routine);
    if (!token) return;
    if (TweenNode* n = Find(tween)) {
        n->waiters.push_back({routine.slot, *token});
    } else {
        pending_.push_back({routine.slot, *token});
    }
}

void Scheduler::Resume(Wakeup w) {
    if (w.slot >= routines_.size()) return;
    RoutineSlot& r = routines_[w.slot];
    if (!r.inUse || r.token != w.token || r.resuming) return;
    // A wake-up on the suspension's own frame is kept with its token unchanged, so it still
    // matches on the next frame.
    if (r.suspendedFrame >= Frame()) {
        pending_.push_back(w);
        return;
    }
    const Behaviour* owner = r.owner.Get();
    // A routine whose owner is gone, off, or in another live span than at the start is destroyed
    // here, when its wake-up arrives.
    if (!owner || !owner->IsLive() || owner->LiveSpan() != r.span) {
        Destroy(w.slot);
        return;
    }
    ++r.token;  // any other wake-up for this suspension is now stale
    r.parked = false;
    Run(w.slot);
}

void Scheduler::RunPending() {
    // Each routine resumes at most once a frame (one that suspends again is
    // held for the next), so this ends.
    while (!pending_.empty()) {
        // Works on a batch taken out of the list, because resumed routines push new wake-ups while
        // it is walked. Those are seen by the next round, still on this frame: a routine that
        // kills a tween lets the tween's waiters go on at once.
        const auto batch = std::move(pending_);
        pending_.clear();
        bool resumedAny = false;
        for (const Wakeup& w : batch) {
            const bool live =
                w.slot < routines_.size() && routines_[w.slot].inUse && routines_[w.slot].token == w.token;
            if (live && routines_[w.slot].suspendedFrame >= Frame()) {
                pending_.push_back(w);
                continue;
            }
            resumedAny = resumedAny || live;
            Resume(w);
        }
        // A round with only held or stale wake-ups ends the loop; the held ones would otherwise
        // circle forever.
        if (!resumedAny) break;
    }
}

// Frees the coroutine frame and returns the slot. Timer and pending entries carry a token but no
// generation, so both must be bumped: the generation for ids, the token for queued wake-ups.
void Scheduler::Destroy(uint32_t slot) {
    RoutineSlot& r = routines_[slot];
    if (!r.inUse) return;
    if (r.resuming) {
        r.stopRequested = true;  // it is running now: destroyed once it suspends
        return;
    }
    r.handle.destroy();
    r.handle = {};
    r.owner = nullptr;
    r.inUse = false;
    ++r.generation;
    ++r.token;
    freeRoutines_.push_back(slot);
}

void Scheduler::Stop(RoutineId id) {
    if (Find(id)) Destroy(id.slot);
}

// A routine that calls this for its own owner is among those stopped, but runs on to its next wait
// before it is destroyed.
void Scheduler::StopAll(const Behaviour& owner) {
    for (uint32_t slot = 0; slot < routines_.size(); ++slot) {
        const RoutineSlot& r = routines_[slot];
        if (r.inUse && r.owner.Get() == &owner) Destroy(slot);
    }
}

// False as soon as a stop is requested, even while the routine is still running towards its next
// wait.
bool Scheduler::IsRunning(RoutineId id) const {
    const RoutineSlot* r = Find(id);
    return r && !r->stopRequested;
}

// ---------------------------------------------------------------- tweens

uint32_t Scheduler::Allocate() {
    uint32_t slot;
    if (!freeTweens_.empty()) {
        slot = freeTweens_.back();
        freeTweens_.pop_back();
    } else {
        slot = static_cast<uint32_t>(tweens_.size());
        // Nodes are held by pointer, so references to a TweenNode stay valid when a callback makes
        // more tweens and the table grows. The routine table gives no such guarantee.
        tweens_.push_back(std::make_unique<TweenNode>());
    }
    TweenNode& n = *tweens_[slot];
    n.inUse = true;
    n.madeAt = n.startTime = Now();
    return slot;
}

TweenNode* Scheduler::Find(TweenId id) {
    if (id.slot >= tweens_.size()) return nullptr;
    TweenNode& n = *tweens_[id.slot];
    return n.inUse && n.generation == id.generation ? &n : nullptr;
}

const TweenNode* Scheduler::Find(TweenId id) const {
    return const_cast<Scheduler*>(this)->Find(id);
}

Tween Scheduler::Make(const Object* owner, std::unique_ptr<TweenTrack> track, double duration) {
    const uint32_t slot = Allocate();
    TweenNode& n = *tweens_[slot];
    n.owner = owner ? owner->Slot() : nullptr;
    // Kept apart from owner so that a tween made without an owner is not mistaken for one whose
    // owner has gone.
    n.owned = owner != nullptr;
    n.track = std::move(track);
    n.duration = std::max(duration, 0.0);
    // Queues the start rather than playing at once, which leaves the caller time to set a delay or
    // loops, or to put the tween into a sequence.
    Schedule(n, slot);
    return Tween(this, {slot, n.generation});
}

Tween Scheduler::Move(GameObject& target, Vector3 to, double duration) {
    return Make(&target, std::make_unique<TransformTrack>(target, TransformTrack::Kind::Position, to),
                duration);
}

Tween Scheduler::LocalMove(GameObject& target, Vector3 to, double duration) {
    return Make(&target, std::make_unique<TransformTrack>(target, TransformTrack::Kind::LocalPosition, to),
                duration);
}

Tween Scheduler::Scale(GameObject& target, Vector2 to, double duration) {
    return Make(&target, std::make_unique<TransformTrack>(target, TransformTrack::Kind::Scale, to), duration);
}

// Degrees run as written: 0 to 360 is a whole turn, not a standstill.
Tween Scheduler::Rotate(GameObject& target, float degrees, double duration) {
    return Make(
        &target,
        std::make_unique<TransformTrack>(target, TransformTrack::Kind::Rotation, Vector3{degrees, 0.f}),
        duration);
}

Sequence Scheduler::NewSequence(const Object* owner) {
    const uint32_t slot = Allocate();
    TweenNode& n = *tweens_[slot];
    n.owner = owner ? owner->Slot() : nullptr;
    n.owned = owner != nullptr;
    n.isSequence = true;
    Schedule(n, slot);
    return Sequence(this, {slot, n.generation});
}

// The token is bumped before any return, so older entries are cancelled even when no new one is
// pushed. A child gets none, as its sequence drives it, and neither does an endless tween's end.
// Started at 2.0 with a total of 1.5, a running tween gets an entry at 3.5.
void Scheduler::Schedule(TweenNode& n, uint32_t slot) {
    ++n.token;
    if (n.parent != kNoTween) return;
    if (n.state == TweenNode::State::Waiting) {
        timers_.Push(n.startTime, slot | kTweenBit, n.token);
    } else if (n.state == TweenNode::State::Running && std::isfinite(n.Total())) {
        timers_.Push(n.startTime + n.Total(), slot | kTweenBit, n.token);
    }
}

void Scheduler::OnTweenTimer(uint32_t slot, uint32_t token) {
    TweenNode& n = *tweens_[slot];
    if (!n.inUse || n.token != token) return;
    // With the owner gone the tween ends without its OnComplete, though routines waiting for it
    // still resume.
    if (!n.OwnerAlive()) {
        Finish(n, slot);
    } else if (n.state == TweenNode::State::Waiting) {
        StartPlaying(n, slot);
    } else if (n.state == TweenNode::State::Running) {
        Complete(n, slot);
    }
}

// Progress counts from startTime, not from the frame that handles the start: due at 1.00 and
// handled at 1.01, the tween stands at 0.01 in the next StepPlaying.
void Scheduler::StartPlaying(TweenNode& n, uint32_t slot) {
    n.state = TweenNode::State::Running;
    n.runningIndex = static_cast<uint32_t>(running_.size());
    running_.push_back(slot);
    Schedule(n, slot);
    AdvanceTween(tweens_, n, 0);
}

// Removes in constant time by moving the last entry into the gap: taking slot 4 out of {4, 7, 9}
// leaves {9, 7}, with slot 9 now at index 0.
void Scheduler::StopPlaying(TweenNode& n) {
    if (n.runningIndex == kNoTween) return;
    const uint32_t last = running_.back();
    running_[n.runningIndex] = last;
    tweens_[last]->runningIndex = n.runningIndex;
    running_.pop_back();
    // Must come last: when n is itself the last entry, the line that updates the moved tween's
    // index writes to n.
    n.runningIndex = kNoTween;
}

// Each value comes from the time elapsed since the start, not from added-up steps, so long and
// short steps give the same position.
void Scheduler::StepPlaying() {
    const double now = Now();
    for (size_t i = 0; i < running_.size();) {
        const uint32_t slot = running_[i];
        TweenNode& n = *tweens_[slot];
        if (!n.OwnerAlive()) {
            Finish(n, slot);
        } else {
            AdvanceTween(tweens_, n, now - n.startTime);
        }
        // Finishing swaps the last playing tween into this place.
        if (i < running_.size() && running_[i] == slot) ++i;
    }
}

void Scheduler::Complete(TweenNode& n, uint32_t slot) {
    const uint32_t generation = n.generation;
    // The callbacks below may kill this tween. The generation shows whether the node still holds
    // the same one, so OnComplete and Finish are not run for a tween that has already ended.
    const auto same = [&] { return n.inUse && n.generation == generation; };
    double end = n.Total();
    if (!std::isfinite(end)) {
        const double at = n.begun ? n.position : 0.0;
        // An endless tween completes at the end of its current loop: duration 2 at position 5
        // gives (floor(2.5) + 1) * 2 = 6.
        end = n.duration > 0 ? (std::floor(at / n.duration) + 1) * n.duration : 0.0;
    }
    AdvanceTween(tweens_, n, end);
    if (same()) n.onComplete.Invoke();
    if (same()) Finish(n, slot);
}

// Does not call OnComplete; that is left to Complete. The node is marked unused first, so a
// repeated call returns early and the slot enters finished_ only once. Children end with their
// sequence, and their waiters are released too.
void Scheduler::Finish(TweenNode& n, uint32_t slot) {
    if (!n.inUse) return;
    StopPlaying(n);
    n.inUse = false;
    ++n.generation;
    ++n.token;
    pending_.insert(pending_.end(), n.waiters.begin(), n.waiters.end());
    n.waiters.clear();
    finished_.push_back(slot);
    for (const auto& item : n.items)
        if (item.child != kNoTween) Finish(*tweens_[item.child], item.child);
}

void Scheduler::Recycle() {
    // Deferred to the end of the pass: a callback that kills its own tween is
    // still running out of that tween's lists.
    for (uint32_t slot : finished_) {
        TweenNode& n = *tweens_[slot];
        // Generation and token carry on, so no old handle or timer entry can
        // mistake the slot's next tween for its own.
        const uint32_t generation = n.generation, token = n.token;
        // Frees the track, items and callbacks, and returns every setting to its default for the
        // next user of the slot.
        n = TweenNode();
        n.generation = generation;
        n.token = token;
        freeTweens_.push_back(slot);
    }
    finished_.clear();
}

// Goes by index and reads the size again each time, since completing a tween runs callbacks that
// may add more. Children are passed over because they end with their sequence.
void Scheduler::KillTweensOf(const Object& owner, bool complete) {
    for (uint32_t slot = 0; slot < tweens_.size(); ++slot) {
        TweenNode& n = *tweens_[slot];
        if (n.inUse && n.parent == kNoTween && n.owned && n.owner && *n.owner == &owner)
            KillTween({slot, n.generation}, complete);
    }
}

void Scheduler::KillTween(TweenId id, bool complete) {
    TweenNode* n = Find(id);
    if (!n) return;
    if (n->parent != kNoTween) {
        log::Warn("a tween inside a sequence is killed with its sequence only");
        return;
    }
    if (complete) {
        Complete(*n, id.slot);
    } else {
        Finish(*n, id.slot);
    }
}

void Scheduler::PauseTween(TweenId id) {
    TweenNode* n = Find(id);
    if (!n || n->parent != kNoTween) return;
    if (n->state == TweenNode::State::Running) {
        // pausedAt has two meanings, told apart by pausedBeforeStart. For a running tween it is
        // the time played: started at 2.0 and paused at 2.75 gives 0.75. For a waiting one it is
        // the time left until its start.
        n->pausedAt = Now() - n->startTime;
        n->pausedBeforeStart = false;
        StopPlaying(*n);
    } else if (n->state == TweenNode::State::Waiting) {
        n->pausedAt = n->startTime - Now();
        n->pausedBeforeStart = true;
    } else {
        return;
    }
    n->state = TweenNode::State::Paused;
    // Cancels the queued start or end; PlayTween pushes a new one.
    ++n->token;
}

void Scheduler::PlayTween(TweenId id) {
    TweenNode* n = Find(id);
    if (!n || n->state != TweenNode::State::Paused) return;
    if (n->pausedBeforeStart) {
        n->state = TweenNode::State::Waiting;
        n->startTime = Now() + n->pausedAt;
    } else {
        n->state = TweenNode::State::Running;
        // Shifts the start so that the pause does not count: 0.75 played and resumed at 10.0 gives
        // a start of 9.25. StartPlaying is not used, as it would set the tween back to time 0.
        n->startTime = Now() - n->pausedAt;
        n->runningIndex = static_cast<uint32_t>(running_.size());
        running_.push_back(id.slot);
    }
    Schedule(*n, id.slot);
}

// A child answers for its outermost sequence, so it counts as playing even before its own offset
// is reached.
bool Scheduler::IsPlaying(TweenId id) const {
    const TweenNode* n = Find(id);
    while (n && n->parent != kNoTween) n = tweens_[n->parent].get();
    return n && n->state == TweenNode::State::Running;
}

void Scheduler::SetLoops(TweenId id, int loops, LoopType type) {
    TweenNode* n = Find(id);
    if (!n) return;
    if (loops < 0 && n->parent != kNoTween) {
        log::Warn("an endless loop inside a sequence plays once");
        loops = 1;
    }
    // Any negative count is stored as -1 for endless, and 0 becomes 1.
    n->loops = loops < 0 ? -1 : std::max(loops, 1);
    n->loopType = type;
    UpdateLength(id.slot);
}

// Counts from when the tween was made, not from this call: made at 3.0 with a delay of 0.5, it
// starts at 3.5. A second call replaces the first. Once started, paused or in a sequence, the
// tween ignores it.
void Scheduler::SetDelay(TweenId id, double seconds) {
    TweenNode* n = Find(id);
    if (!n || n->parent != kNoTween || n->state != TweenNode::State::Waiting) return;
    n->delay = std::max(seconds, 0.0);
    n->startTime = n->madeAt + n->delay;
    Schedule(*n, id.slot);
}

// A change of a tween's length reaches every sequence around it and the
// end time of the outermost one.
void Scheduler::UpdateLength(uint32_t slot) {
    for (;;) {
        TweenNode& n = *tweens_[slot];
        if (n.isSequence) {
            // The length is the later of the cursor and the last child's end: cursor 1.0 and a
            // child at 0.5 lasting 2.0 give 2.5.
            double end = n.cursor;
            for (const auto& item : n.items)
                if (item.child != kNoTween) end = std::max(end, item.offset + tweens_[item.child]->Total());
            n.duration = end;
        }
        if (n.parent == kNoTween) {
            // Only a running tween has an end entry to move. A waiting one has just its start
            // queued, and a paused one is scheduled when it plays again.
            if (n.state == TweenNode::State::Running) Schedule(n, slot);
            return;
        }
        slot = n.parent;
    }
}

void Scheduler::Adopt(TweenId sequence, Tween child, double offset) {
    TweenNode* seq = Find(sequence);
    TweenNode* c = Find(child.Id());
    if (!seq) return;
    if (!c || c == seq || c->parent != kNoTween || c->begun || c->state == TweenNode::State::Running) {
        log::Warn("only a tween that has not played yet, and is in no sequence, can join a sequence");
        return;
    }
    // Joining cancels the tween's own start; its delay becomes a gap before it.
    ++c->token;
    c->parent = sequence.slot;
    if (c->loops < 0) {
        log::Warn("an endless loop inside a sequence plays once");
        // An infinite total would leave the sequence, and everything placed after the child,
        // without an end.
        c->loops = 1;
    }
    // Offset 2.0 with a delay of 0.5 places the child at 2.5. The delay is then cleared, since it
    // now lives in the offset.
    const double at = std::max(offset, 0.0) + c->delay;
    c->delay = 0;
    TweenNode::Item item;
    item.offset = at;
    item.child = child.Id().slot;
    // Keeps items sorted by offset; upper_bound puts a new one after those at the same offset, so
    // ties stay in the order they were added.
    auto pos = std::upper_bound(seq->items.begin(), seq->items.end(), at,
                                [](double v, const TweenNode::Item& i) { return v < i.offset; });
    seq->items.insert(pos, std::move(item));
    seq->lastAppended = at;
    // The cursor only moves forward: an item placed early in the sequence does not pull it back.
    seq->cursor = std::max(seq->cursor, at + c->Total());
    UpdateLength(sequence.slot);
}

// Adds a callback that takes no time. It goes after items already at that offset, and one placed
// beyond the cursor moves the cursor there and so lengthens the sequence.
void Scheduler::AddCue(TweenId sequence, double at, const Object* owner, std::function<void()> fn) {
    TweenNode* seq = Find(sequence);
    if (!seq) return;
    at = std::max(at, 0.0);
    TweenNode::Item item;
    item.offset = at;
    item.cue = std::make_unique<CallbackList<>>();
    if (owner) {
        item.cue->Add(owner, std::move(fn));
    } else {
        item.cue->AddUnowned(std::move(fn));
    }
    auto pos = std::upper_bound(seq->items.begin(), seq->items.end(), at,
                                [](double v, const TweenNode::Item& i) { return v < i.offset; });
    seq->items.insert(pos, std::move(item));
    seq->cursor = std::max(seq->cursor, at);
    UpdateLength(sequence.slot);
}

// Answers 0 for a sequence that has ended.
double Scheduler::Cursor(TweenId sequence) const {
    const TweenNode* seq = Find(sequence);
    return seq ? seq->cursor : 0.0;
}

// The gap counts even when nothing follows, because the length is at least the cursor: 3.5 plus
// 0.5 gives a sequence of at least 4.0. Negative intervals add nothing.
void Scheduler::AppendInterval(TweenId sequence, double seconds) {
    TweenNode* seq = Find(sequence);
    if (!seq) return;
    seq->cursor += std::max(seconds, 0.0);
    UpdateLength(sequence.slot);
}

}  // namespace dv
