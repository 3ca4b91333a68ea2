#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/Color.h"
#include "engine/ComponentRegistry.h"
#include "engine/Property.h"
#include "engine/skeleton/AnimationTrack.h"
#include "engine/skeleton/SkeletonPose.h"

namespace dv {

// A cut-out character on its object: a rig ("Skeletons/Digger"), a skin, one
// animation track with a queue, and the look (flip, time scale, tint). It
// advances with the frame's game time while it is live; its SkeletonRenderer
// (added at Awake when the object has none) draws it. One rig pixel is one
// texture pixel of a part, so in the world 100 rig pixels make one unit.
//
// Template properties: "skeleton", "skin" ("default"), "animation" (none),
// "loop" (true), "timeScale" (1), "flipX", "color" (white).
class SkeletonAnimation : public Behaviour, private TrackListener {
public:
    static void Describe(PropertyTable<SkeletonAnimation>& t);

    // Loads the rig at once (templates load theirs at Awake); throws AssetError.
    // The pose starts at the set-up pose of the "default" skin.
    void SetSkeleton(std::string_view resourcePath);
    bool HasSkeleton() const { return pose_ != nullptr; }
    const SkeletonData& Data() const { return pose_->Data(); }

    // Replaces what plays at once and drops the queue. An unknown name is
    // logged and changes nothing (answers false).
    bool SetAnimation(std::string_view name, bool loop);
    // Queues behind the last animation (see AnimationTrack::Add for `delay`);
    // on an empty track it plays at once.
    bool AddAnimation(std::string_view name, bool loop, double delay = 0);
    void ClearTrack();
    const TrackEntry* Current() const { return track_.Current(); }
    // The name of what plays now, or empty.
    std::string_view CurrentAnimation() const;

    // Takes the skin's attachments and resets to the set-up pose: bones to
    // their set-up values, slots to the set-up attachments of the new skin.
    // The playing animation poses the skeleton again from the next frame on.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return skin_; }
    void SetToSetupPose();

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Multiplies every slot's colour.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // With the animation's entry: a one-shot reached its end, or a looping one
    // the end of a loop. Callbacks are bound to their owner.
    CallbackList<const TrackEntry&>& Completed() { return completed_; }
    // With the entry and the event's name, when the animation passes the event.
    CallbackList<const TrackEntry&, const std::string&>& Events() { return events_; }

    // Moves the track on by `seconds` of game time (before the time scale), as
    // each frame does; for code that drives a skeleton by hand.
    void Advance(double seconds);

    // The pose of this moment (posed on demand, at most once per change).
    const SkeletonPose& CurrentPose() const;
    // Rig space → the object's local units, with the flip.
    Affine2 RigToLocal(float pixelsPerUnit) const;
    // A bone's origin in rig space with the flip applied (rig pixels).
    Vector2 BonePosition(std::string_view bone) const;
    // The name of the attachment a slot shows, or empty.
    std::string_view SlotAttachment(std::string_view slot) const;

protected:
    void Awake() override;
    void Update() override;
    // A pose is a function of the time played, so a longer step poses it as the frames would have.
    double NextFrameNeeded(double now) override;

private:
    void OnComplete(const TrackEntry& entry) override;
    void OnEvent(const TrackEntry& entry, const EventKey& event) override;
    const AnimationData* FindAnimation(std::string_view name) const;

    // What every frame's Advance reads comes first, next to the behaviour's
    // own flags: a mine moves hundreds of skeletons a frame.
    std::unique_ptr<SkeletonPose> pose_;
    float timeScale_ = 1;
    // Posing is deferred to the first look after a change.
    mutable bool stale_ = false;
    mutable const AnimationData* posed_ = nullptr;
    AnimationTrack track_;

    ResourcePath skeleton_;
    std::string skin_ = "default";
    std::string animation_;
    bool loop_ = true;
    bool flipX_ = false;
    Color color_;

    CallbackList<const TrackEntry&> completed_;
    CallbackList<const TrackEntry&, const std::string&> events_;
};

}  // namespace dv
