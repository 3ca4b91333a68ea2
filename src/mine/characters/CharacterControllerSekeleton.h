#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Handle.h"

namespace dv {

class GameObject;
class SkeletonAnimation;
struct TrackEntry;

// The base of every character drawn by a rig: diggers, the elevator operator,
// transporters. It finds the character's skeleton, plays looks on it, turns
// it to face the way it goes, and repeats an animation until an end time.
//
// The end time is game time (the scheduler's clock), never the wall clock: a
// device clock change neither stretches nor cuts a repeat, and a paused or
// fast-forwarded game repeats exactly as long as it plays.
class CharacterControllerSekeleton : public Behaviour {
public:
    // The character's own skeleton, else the first among its children that
    // does not belong to another character; null when it has none (a bare
    // character in a test plays nothing, it still works).
    SkeletonAnimation* Skeleton();

    // Plays `name` once, again and again, for `duration` seconds (0: until
    // StopAnimation). Ignored while a repeat runs: it neither changes the
    // animation nor extends the end.
    void StartAnimation(double duration, std::string_view name);
    // Lets the play in progress end and starts no other.
    void StopAnimation();
    bool IsRunning() const { return isRunning_; }
    const std::string& RepeatedAnimation() const { return currentAnimation_; }

    // Replaces what plays with `name`, looping.
    void PlayLoop(std::string_view name);
    // `once` then `loop` looping; just `loop` when `once` is empty.
    void PlayThenLoop(std::string_view once, std::string_view loop);
    // Rigs face left (towards -x); true turns the character to +x.
    void FaceRight(bool right);
    bool FacesRight() const;
    void SetAnimationSpeed(float speed);
    // Takes the skin unless it wears it already; answers whether it changed
    // (the pose is then back at set-up, so the caller plays its look again).
    bool WearSkin(std::string_view skin);
    void SetTint(Color color);
    void SetSortingOrder(int order);

protected:
    // Puts `rig` on `holder` (the character's own object or one of its
    // children) unless a skeleton is already there (a scene may bring its
    // own), drawn in `sortingOrder`.
    SkeletonAnimation& Dress(GameObject& holder, std::string_view rig, int sortingOrder);

private:
    void OnCompleteAnimation(const TrackEntry& entry);
    double Now() const;

    Handle<SkeletonAnimation> skeleton_;
    bool looked_ = false;
    bool isRunning_ = false;
    std::string currentAnimation_;
    std::optional<double> endTime_;
};

}  // namespace dv
