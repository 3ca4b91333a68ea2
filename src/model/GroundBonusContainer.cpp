/*
 * Answers what the warehouse's active manager skill does to walking speed, capacity, loading and
 * upgrade cost. The plain factors come from the effect data through `Ask`, which takes the data
 * method to call. The Total versions multiply that answer by the matching factor from the shared
 * `ManagerSkillEffects`, and the `BonusFactor` versions hand both parts over unmultiplied.
 */
#include "model/GroundBonusContainer.h"

#include "model/ManagerSkillEffects.h"

namespace dv {
namespace {
// Looked up on every call and not stored in the container, so a container made earlier still uses
// the present skill factors.
const GroundManagerSkillEffects& Skills() {
    return ManagerSkillEffects::Instance().Ground;
}
}  // namespace

double GroundBonusContainer::WalkingSpeedFactor() const {
    return Ask(&IGroundManagerEffectData::WalkingSpeedFactor);
}
double GroundBonusContainer::CapacityFactor() const {
    return Ask(&IGroundManagerEffectData::CapacityFactor);
}
double GroundBonusContainer::LoadingPerSecondFactor() const {
    return Ask(&IGroundManagerEffectData::LoadingPerSecondFactor);
}
double GroundBonusContainer::UpgradeCostFactor() const {
    return Ask(&IGroundManagerEffectData::UpgradeCostReductionFactor);
}

// A manager factor of 2 and a skill factor of 1.5 give 3.
double GroundBonusContainer::TotalWalkingSpeedFactor() const {
    return WalkingSpeedFactor() * Skills().WalkingSpeedSkillFactor;
}
double GroundBonusContainer::TotalCapacityFactor() const {
    return CapacityFactor() * Skills().CapacitySkillFactor;
}
double GroundBonusContainer::TotalLoadingPerSecondFactor() const {
    return LoadingPerSecondFactor() * Skills().LoadingPerSecondSkillFactor;
}
double GroundBonusContainer::TotalUpgradeCostFactor() const {
    return UpgradeCostFactor() * Skills().UpgradeCostSkillFactor;
}

BonusFactor GroundBonusContainer::WalkingSpeed() const {
    const double s = Skills().WalkingSpeedSkillFactor;
    // The manager's factor goes first and the skill factor fills both remaining places.
    return {WalkingSpeedFactor(), s, s};
}
BonusFactor GroundBonusContainer::Capacity() const {
    const double s = Skills().CapacitySkillFactor;
    return {CapacityFactor(), s, s};
}
BonusFactor GroundBonusContainer::LoadingPerSecond() const {
    const double s = Skills().LoadingPerSecondSkillFactor;
    return {LoadingPerSecondFactor(), s, s};
}
BonusFactor GroundBonusContainer::UpgradeCost() const {
    const double s = Skills().UpgradeCostSkillFactor;
    return {UpgradeCostFactor(), s, s};
}

}  // namespace dv
