/*
 * Keeps the pose in two layers: local bone values and slot states, written by the setup resets and
 * Apply, and world transforms, which UpdateWorld derives from them. ResetKeyed on the old
 * animation comes first when switching, then Apply, then UpdateWorld. allDirty_ and applied_ tell
 * UpdateWorld what changed, and it clears both.
 */
#include "engine/skeleton/SkeletonPose.h"

#include "engine/skeleton/Keyframes.h"

namespace dv {

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      skin_(data_->skins.empty() ? nullptr : &data_->skins.front()),
      bones_(data_->bones.size()),
      world_(data_->bones.size()),
      slots_(data_->slots.size()) {
    SetToSetupPose();
    UpdateWorld();
}

void SkeletonPose::SetBoneToSetup(int bone) {
    const BoneData& b = data_->bones[bone];
    bones_[bone] = {b.position, b.rotation, b.scale};
}

void SkeletonPose::SetSlotToSetup(int slot) {
    const SlotData& s = data_->slots[slot];
    slots_[slot] = {data_->FindAttachment(skin_, slot, s.attachment), s.color};
}

void SkeletonPose::SetToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) SetBoneToSetup(static_cast<int>(i));
    for (size_t i = 0; i < slots_.size(); ++i) SetSlotToSetup(static_cast<int>(i));
    allDirty_ = true;
}

void SkeletonPose::ResetKeyed(const AnimationData& animation) {
    for (const BoneTimeline& t : animation.bones) SetBoneToSetup(t.bone);
    for (const SlotTimeline& t : animation.slots) SetSlotToSetup(t.slot);
    allDirty_ = true;
}

void SkeletonPose::Apply(const AnimationData& animation, float time) {
    // Only the latest animation is remembered, by address, so UpdateWorld must follow each Apply
    // while that animation is alive.
    applied_ = &animation;
    for (const BoneTimeline& t : animation.bones) {
        const BoneData& setup = data_->bones[t.bone];
        BonePose& pose = bones_[t.bone];
        // Translate and rotate keys are offsets from the setup pose and scale keys are factors:
        // setup rotation 30 with a key of 10 gives 40, setup scale 2 with 0.5 gives 1. Starting
        // from setup keeps repeated calls from adding up.
        if (!t.translate.empty()) pose.position = setup.position + Sample(t.translate, time);
        if (!t.rotate.empty()) pose.rotation = setup.rotation + Sample(t.rotate, time);
        if (!t.scale.empty()) {
            const Vector2 f = Sample(t.scale, time);
            pose.scale = {setup.scale.x * f.x, setup.scale.y * f.y};
        }
    }
    for (const SlotTimeline& t : animation.slots) {
        SlotPose& pose = slots_[t.slot];
        if (!t.attachment.empty())
            pose.attachment = data_->FindAttachment(skin_, t.slot, KeyAt(t.attachment, time)->value);
        if (!t.color.empty()) pose.color = Sample(t.color, time);
    }
}

void SkeletonPose::ComputeWorld(int bone) {
    const BonePose& p = bones_[bone];
    const Affine2 local = Affine2::FromTRS(p.position, p.rotation, p.scale);
    const int parent = data_->bones[bone].parent;
    // Reads the parent's finished transform, so a parent must come before its children in
    // data_->bones and in moved. A negative parent marks a root.
    world_[bone] = parent < 0 ? local : world_[parent] * local;
}

void SkeletonPose::UpdateWorld() {
    if (allDirty_) {
        for (size_t i = 0; i < bones_.size(); ++i) ComputeWorld(static_cast<int>(i));
    } else if (applied_) {
        for (int bone : applied_->moved) ComputeWorld(bone);
    }
    allDirty_ = false;
    applied_ = nullptr;
}

}  // namespace dv
