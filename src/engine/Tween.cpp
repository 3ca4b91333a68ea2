/*
 * Forwards the calls made on a tween or sequence handle to the scheduler, which owns the nodes. A
 * default-made handle has no scheduler, and a stale id finds no node; either way the settings fall
 * through and the handle is returned, so chains keep working. Sequence calls differ mainly in the
 * offset they pass on for the new item.
 */
#include "engine/Tween.h"

#include "engine/Scheduler.h"

namespace dv {

bool Tween::IsActive() const {
    return scheduler_ && scheduler_->Find(id_);
}

bool Tween::IsPlaying() const {
    return scheduler_ && scheduler_->IsPlaying(id_);
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenNode* n = scheduler_ ? scheduler_->Find(id_) : nullptr) n->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (scheduler_) scheduler_->SetLoops(id_, loops, type);
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (scheduler_) scheduler_->SetDelay(id_, seconds);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    TweenNode* n = scheduler_ ? scheduler_->Find(id_) : nullptr;
    // A sequence has no track. Once begun, the track has already turned its offset into an
    // absolute end value, so the flag must be set before that.
    if (n && n->track && !n->begun) n->track->SetRelative(relative);
    return *this;
}

Tween& Tween::OnComplete(const Object* owner, std::function<void()> fn) {
    if (TweenNode* n = scheduler_ ? scheduler_->Find(id_) : nullptr) {
        if (owner) {
            n->onComplete.Add(owner, std::move(fn));
        } else {
            n->onComplete.AddUnowned(std::move(fn));
        }
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (scheduler_) scheduler_->KillTween(id_, complete);
}

void Tween::Pause() {
    if (scheduler_) scheduler_->PauseTween(id_);
}

void Tween::Play() {
    if (scheduler_) scheduler_->PlayTween(id_);
}

bool Tween::Awaiter::await_ready() const {
    // Nothing left to wait for means no suspension, so the routine carries on at once.
    return !scheduler || !scheduler->Find(id);
}

void Tween::Awaiter::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->AwaitTween(id, h.promise().id);
}

Sequence& Sequence::Append(Tween tween) {
    if (scheduler_) scheduler_->Adopt(id_, tween, scheduler_->Cursor(id_));
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // The start of the last appended item, not the end of the timeline: after undelayed tweens of
    // 1 s and 2 s, Append places the next at 3 and Join at 1.
    if (const TweenNode* n = scheduler_ ? scheduler_->Find(id_) : nullptr)
        scheduler_->Adopt(id_, tween, n->lastAppended);
    return *this;
}

Sequence& Sequence::Insert(double at, Tween tween) {
    if (scheduler_) scheduler_->Adopt(id_, tween, at);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (scheduler_) scheduler_->AppendInterval(id_, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(const Object* owner, std::function<void()> fn) {
    if (scheduler_) scheduler_->AddCue(id_, scheduler_->Cursor(id_), owner, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(double at, const Object* owner, std::function<void()> fn) {
    if (scheduler_) scheduler_->AddCue(id_, at, owner, std::move(fn));
    return *this;
}

}  // namespace dv
