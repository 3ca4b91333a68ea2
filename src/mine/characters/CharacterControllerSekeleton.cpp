/*
 * Drives one character's rig through a cached skeleton handle. The play, turn, skin, tint and
 * sorting calls reach it through Skeleton() and do nothing when there is no usable skeleton. A
 * repeat is a loop of events: StartAnimation hooks the skeleton's Completed event and starts the
 * first play, and each completion comes back to OnCompleteAnimation, which plays again or ends the
 * repeat. The state of a repeat is isRunning_, currentAnimation_ and endTime_.
 */
#include "mine/characters/CharacterControllerSekeleton.h"

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace dv {

namespace {

// Depth first, skipping children that are characters of their own (a manager
// standing in a cabin keeps its rig to itself).
SkeletonAnimation* FindUnowned(const GameObject& object) {
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = *object.Child(i);
        // A child character is skipped with everything below it.
        if (child.GetComponent<CharacterControllerSekeleton>()) continue;
        if (auto* skeleton = child.GetComponent<SkeletonAnimation>()) return skeleton;
        if (auto* skeleton = FindUnowned(child)) return skeleton;
    }
    return nullptr;
}

}  // namespace

SkeletonAnimation* CharacterControllerSekeleton::Skeleton() {
    // Only a successful search is remembered: with no skeleton found, or once the handle has gone
    // empty, the next call searches again. A skeleton whose HasSkeleton() is false stays cached
    // but is returned as null.
    if (!looked_ || !skeleton_) {
        SkeletonAnimation* found = GetGameObject().GetComponent<SkeletonAnimation>();
        if (!found) found = FindUnowned(GetGameObject());
        skeleton_ = found;
        looked_ = found != nullptr;
    }
    SkeletonAnimation* skeleton = skeleton_.Get();
    return skeleton && skeleton->HasSkeleton() ? skeleton : nullptr;
}

SkeletonAnimation& CharacterControllerSekeleton::Dress(GameObject& holder, std::string_view rig,
                                                       int sortingOrder) {
    auto* skeleton = holder.GetComponent<SkeletonAnimation>();
    if (!skeleton) {
        holder.AddComponent<SkeletonRenderer>()->SetSortingOrder(sortingOrder);
        skeleton = holder.AddComponent<SkeletonAnimation>();
        skeleton->SetSkeleton(rig);
    } else if (auto* renderer = holder.GetComponent<SkeletonRenderer>()) {
        renderer->SetSortingOrder(sortingOrder);
    }
    skeleton_ = skeleton;
    looked_ = true;
    return *skeleton;
}

double CharacterControllerSekeleton::Now() const {
    return Scheduler::Of(GetWorld()).Now();
}

void CharacterControllerSekeleton::StartAnimation(double duration, std::string_view name) {
    if (isRunning_) return;
    currentAnimation_ = std::string(name);
    isRunning_ = true;
    if (SkeletonAnimation* skeleton = Skeleton()) {
        // Dropping the earlier listener first keeps one per character; two would restart the
        // animation twice at each completion.
        skeleton->Completed().RemoveOwner(this);
        skeleton->Completed().Add(this, [this](const TrackEntry& entry) { OnCompleteAnimation(entry); });
    }
    if (duration != 0) endTime_ = std::max(Now() + duration, endTime_.value_or(Now() + duration));
    OnCompleteAnimation(TrackEntry{});
}

void CharacterControllerSekeleton::OnCompleteAnimation(const TrackEntry&) {
    if (!isRunning_) return;
    // The clock is checked only between plays, so the last one runs to its end: a 2-second
    // animation started at 100 for 5 seconds has its end at 105, starts again at 102 and 104, and
    // stops at 106.
    if (endTime_ && Now() > *endTime_) {
        isRunning_ = false;
        endTime_.reset();
        return;
    }
    if (SkeletonAnimation* skeleton = Skeleton()) skeleton->SetAnimation(currentAnimation_, false);
}

void CharacterControllerSekeleton::StopAnimation() {
    // The listener stays attached; with isRunning_ false it returns at the next completion without
    // playing.
    endTime_.reset();
    isRunning_ = false;
}

void CharacterControllerSekeleton::PlayLoop(std::string_view name) {
    if (SkeletonAnimation* skeleton = Skeleton()) skeleton->SetAnimation(name, true);
}

void CharacterControllerSekeleton::PlayThenLoop(std::string_view once, std::string_view loop) {
    SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton) return;
    if (once.empty()) {
        skeleton->SetAnimation(loop, true);
        return;
    }
    skeleton->SetAnimation(once, false);
    skeleton->AddAnimation(loop, true);
}

void CharacterControllerSekeleton::FaceRight(bool right) {
    if (SkeletonAnimation* skeleton = Skeleton()) skeleton->SetFlipX(right);
}

bool CharacterControllerSekeleton::FacesRight() const {
    // Looks only at the handle already stored, so it answers false until a skeleton has been
    // found.
    const SkeletonAnimation* skeleton = skeleton_.Get();
    return skeleton && skeleton->FlipX();
}

void CharacterControllerSekeleton::SetAnimationSpeed(float speed) {
    if (SkeletonAnimation* skeleton = Skeleton()) skeleton->SetTimeScale(speed);
}

bool CharacterControllerSekeleton::WearSkin(std::string_view skin) {
    SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton || skeleton->SkinName() == skin) return false;
    return skeleton->SetSkin(skin);
}

void CharacterControllerSekeleton::SetTint(Color color) {
    if (SkeletonAnimation* skeleton = Skeleton()) skeleton->SetColor(color);
}

}  // namespace dv

namespace dv {

void CharacterControllerSekeleton::SetSortingOrder(int order) {
    // The renderer is looked up on the skeleton's own object, which may be a child of the
    // character.
    if (SkeletonAnimation* skeleton = Skeleton())
        if (auto* renderer = skeleton->GetGameObject().GetComponent<SkeletonRenderer>())
            renderer->SetSortingOrder(order);
}

}  // namespace dv
