/*
 * Builds the mascot as a child object of the house and switches its animation between sitting and
 * cheering. Dress must come first, since it hands over the skeleton that SetCheering drives.
 */
#include "mine/stations/ElevatorMascot.h"

#include <array>
#include <string>

#include "data/names/Animation.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace dv {

namespace {
constexpr std::array<std::string_view, 3> kSkins{"Squirrel", "Voinuoc", "RongRoc"};
// The rig is drawn at character size; on the roof it must stay under the top bar.
constexpr float kScale = 0.7f;
}  // namespace

std::string_view ElevatorMascot::SkinName(int continent) {
    // The index wraps round, so continent 3 gets the first skin again and the lookup stays inside
    // the array.
    return kSkins[static_cast<size_t>(continent) % kSkins.size()];
}

ElevatorMascot& ElevatorMascot::Dress(GameObject& house, int continent, float x, float roofY,
                                      int sortingOrder) {
    GameObject* object = house.GetWorld().CreateObject(std::string(SkinName(continent)), &house);
    object->GetTransform().SetLocalPosition({x, roofY});
    object->GetTransform().SetLocalScale(kScale);
    object->AddComponent<SkeletonRenderer>()->SetSortingOrder(sortingOrder);
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeleton(kRig);
    skeleton->SetSkin(SkinName(continent));
    skeleton->SetAnimation(ANIMATION::IDLE, true);
    auto* mascot = object->AddComponent<ElevatorMascot>();
    mascot->skeleton_ = skeleton;
    return *mascot;
}

void ElevatorMascot::SetCheering(bool cheering) {
    // Repeated calls with the same value must not restart the loop from its first frame.
    if (cheering == cheering_) return;
    cheering_ = cheering;
    SkeletonAnimation* skeleton = skeleton_.Get();
    if (!skeleton) return;
    if (cheering) {
        skeleton->SetAnimation(ANIMATION::FORWARD, true);
        return;
    }
    // Plays once, and the idle loop is queued behind it, so the mascot settles down instead of
    // snapping back to sitting.
    skeleton->SetAnimation(ANIMATION::BACKWARD, false);
    skeleton->AddAnimation(ANIMATION::IDLE, true);
}

}  // namespace dv
