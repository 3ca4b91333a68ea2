#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace dv {

class GameObject;

// The continent's mascot on the elevator head's roof: it sits and looks about, and cheers while ore
// pours out of the head for the transporters. Only the current continent's mascot is built.
class ElevatorMascot : public Behaviour {
public:
    static constexpr std::string_view kRig = "Skeletons/Mascot";
    // The rig's skin, and the mascot object's name, by continent (Grass, Sand, Sakura).
    static std::string_view SkinName(int continent);

    // The mascot on the roof of the head whose frame is centred at `x` and whose roof is at `roofY`.
    static ElevatorMascot& Dress(GameObject& house, int continent, float x, float roofY, int sortingOrder);

    // Cheers from now on, or settles back to sitting.
    void SetCheering(bool cheering);
    bool Cheering() const { return cheering_; }
    SkeletonAnimation* Skeleton() const { return skeleton_.Get(); }

private:
    Handle<SkeletonAnimation> skeleton_;
    bool cheering_ = false;
};

}  // namespace dv
