/*
 * Plays a rig's animations by name on one track and works out the pose only when somebody looks.
 * Each frame moves the track on and marks the pose stale; CurrentPose then applies the current
 * entry's keys and brings the bones' world transforms up to date. posed_ remembers which animation
 * last shaped the pose, so that its keys can be undone when another takes over. A rig has to be
 * set before anything can play.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace dv {

DV_REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(PropertyTable<SkeletonAnimation>& t) {
    using S = SkeletonAnimation;
    t.Add("skeleton", &S::skeleton_)
        .Add("skin", &S::skin_)
        .Add("animation", &S::animation_)
        .Add("loop", &S::loop_)
        .Add("timeScale", &S::timeScale_)
        .Add("flipX", &S::flipX_)
        .Add("color", &S::color_);
}

void SkeletonAnimation::Awake() {
    if (!GetGameObject().GetComponent<SkeletonRenderer>()) GetGameObject().AddComponent<SkeletonRenderer>();
    // A rig set from code before Awake wins over the template's rig, skin and animation.
    if (skeleton_.Empty() || pose_) return;
    // Copied because SetSkeleton puts skin_ back to "default".
    const std::string skin = skin_;
    SetSkeleton(skeleton_.path);
    SetSkin(skin);
    // Comes after SetSkin, which clears stale_ and would hold back the animation's first pose
    // until the next Advance.
    if (!animation_.empty()) SetAnimation(animation_, loop_);
}

void SkeletonAnimation::Update() {
    Advance(GetWorld().DeltaTime());
}

double SkeletonAnimation::NextFrameNeeded(double) {
    return kNoFrameNeeded;
}

void SkeletonAnimation::SetSkeleton(std::string_view resourcePath) {
    // The view may point into the path it replaces (a template's rig at Awake).
    std::string path(resourcePath);
    // The load comes before any member changes: if it throws, the old rig, its path and its track
    // stay as they were.
    pose_ = std::make_unique<SkeletonPose>(LoadSkeleton(path));
    skeleton_.path = std::move(path);
    skin_ = "default";
    // The queued entries and posed_ point into the old rig's animations, so neither may outlive
    // the switch.
    track_.Clear();
    posed_ = nullptr;
    stale_ = false;
}

const AnimationData* SkeletonAnimation::FindAnimation(std::string_view name) const {
    if (!pose_) {
        log::Error("{}: no rig to play '{}' on", GetGameObject().Path(), name);
        return nullptr;
    }
    const AnimationData* a = Data().FindAnimation(name);
    if (!a) log::Error("{}: {} has no animation '{}'", GetGameObject().Path(), Data().file, name);
    return a;
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    const AnimationData* a = FindAnimation(name);
    if (!a) return false;
    track_.Set(a, loop);
    stale_ = true;
    return true;
}

bool SkeletonAnimation::AddAnimation(std::string_view name, bool loop, double delay) {
    const AnimationData* a = FindAnimation(name);
    if (!a) return false;
    track_.Add(a, loop, delay);
    // On an empty track the entry plays at once, so the pose may already be out of date.
    stale_ = true;
    return true;
}

// The pose goes back on the next look: CurrentPose finds no entry and resets what the last
// animation keyed.
void SkeletonAnimation::ClearTrack() {
    track_.Clear();
    stale_ = true;
}

std::string_view SkeletonAnimation::CurrentAnimation() const {
    const TrackEntry* e = track_.Current();
    return e ? std::string_view(e->animation->name) : std::string_view();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!pose_) return false;
    const Skin* skin = Data().FindSkin(name);
    if (!skin) {
        log::Error("{}: {} has no skin '{}'", GetGameObject().Path(), Data().file, name);
        return false;
    }
    skin_ = std::string(name);
    // The skin goes in first, as the reset takes the slots' attachments from it.
    pose_->SetSkin(skin);
    SetToSetupPose();
    return true;
}

void SkeletonAnimation::SetToSetupPose() {
    if (!pose_) return;
    pose_->SetToSetupPose();
    // The set-up pose holds until the track moves on: what plays was already
    // posed, and re-poses from its own keys then.
    posed_ = track_.Current() ? track_.Current()->animation : nullptr;
    // Drops a pending re-pose, which would otherwise overwrite the set-up pose on the next look.
    stale_ = false;
}

void SkeletonAnimation::Advance(double seconds) {
    if (!pose_) return;
    track_.Update(seconds * timeScale_, *this);
    // Set after the track's update, since a callback in there may call SetSkin or SetSkeleton,
    // which clear it.
    stale_ = true;
}

const SkeletonPose& SkeletonAnimation::CurrentPose() const {
    if (stale_) {
        const TrackEntry* e = track_.Current();
        const AnimationData* now = e ? e->animation : nullptr;
        // Bones and slots that only the old animation keyed would otherwise keep its last values
        // under the new one.
        if (posed_ && posed_ != now) pose_->ResetKeyed(*posed_);
        if (now) pose_->Apply(*now, track_.PoseTime());
        posed_ = now;
        stale_ = false;
    }
    // Needed even when the pose is not stale: SetToSetupPose changes local values and leaves the
    // world transforms to this call.
    pose_->UpdateWorld();
    return *pose_;
}

Affine2 SkeletonAnimation::RigToLocal(float pixelsPerUnit) const {
    // At 100 pixels per unit s is 0.01, so rig point (50, 20) lands at (0.5, 0.2), or at (-0.5,
    // 0.2) when flipped.
    const float s = 1 / pixelsPerUnit;
    return Affine2::FromTRS({}, 0, {flipX_ ? -s : s, s});
}

// Answers the zero vector without a log when there is no rig or no such bone, which looks the same
// as a bone at the rig's origin.
Vector2 SkeletonAnimation::BonePosition(std::string_view bone) const {
    if (!pose_) return {};
    const int i = Data().FindBone(bone);
    if (i < 0) return {};
    const Affine2& w = CurrentPose().BoneWorld(i);
    return {flipX_ ? -w.tx : w.tx, w.ty};
}

std::string_view SkeletonAnimation::SlotAttachment(std::string_view slot) const {
    if (!pose_) return {};
    const int i = Data().FindSlot(slot);
    if (i < 0) return {};
    const Attachment* a = CurrentPose().SlotAttachment(i);
    return a ? std::string_view(a->name) : std::string_view();
}

// Listeners get a copy: one of them may set another animation, which must not
// change what the next one is told.
void SkeletonAnimation::OnComplete(const TrackEntry& entry) {
    const TrackEntry copy = entry;
    completed_.Invoke(copy);
}

void SkeletonAnimation::OnEvent(const TrackEntry& entry, const EventKey& event) {
    const TrackEntry copy = entry;
    // Copied like the entry: a listener may switch rigs, and the event's own string belongs to the
    // rig being played.
    const std::string name = event.name;
    events_.Invoke(copy, name);
}

}  // namespace dv
