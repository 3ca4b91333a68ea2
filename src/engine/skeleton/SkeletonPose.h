#pragma once

#include <memory>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace dv {

// One skeleton's current pose over a shared rig: every bone's local values and
// world transform (in rig space), every slot's attachment and colour.
// Applying an animation touches only what it keys, and the world transforms
// that follow are recomputed only for the bones it can move.
class SkeletonPose {
public:
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }

    // The skin's attachments take over; nothing changes until the next set-up reset.
    void SetSkin(const Skin* skin) { skin_ = skin; }
    const Skin* GetSkin() const { return skin_; }

    // Bones, slot attachments (of the current skin) and colours as the rig sets them up.
    void SetToSetupPose();
    // What `animation` keyed goes back to the set-up pose, before another animation takes over.
    void ResetKeyed(const AnimationData& animation);
    // The animation's keys at `time` (seconds into it).
    void Apply(const AnimationData& animation, float time);
    // Brings the world transforms up to date: every bone after a reset, else
    // only the bones the last applied animation can move.
    void UpdateWorld();

    const Affine2& BoneWorld(int bone) const { return world_[bone]; }
    const Attachment* SlotAttachment(int slot) const { return slots_[slot].attachment; }
    Color SlotColor(int slot) const { return slots_[slot].color; }

private:
    struct BonePose {
        Vector2 position;
        float rotation = 0;
        Vector2 scale{1, 1};
    };
    struct SlotPose {
        const Attachment* attachment = nullptr;
        Color color;
    };

    void SetBoneToSetup(int bone);
    void SetSlotToSetup(int slot);
    void ComputeWorld(int bone);

    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_ = nullptr;
    std::vector<BonePose> bones_;
    std::vector<Affine2> world_;
    std::vector<SlotPose> slots_;
    bool allDirty_ = true;
    const AnimationData* applied_ = nullptr;
};

}  // namespace dv
