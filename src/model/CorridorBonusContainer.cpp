/*
 * Answers which factors the active shaft manager contributes, alone or joined with the
 * laboratory's. The plain factors go through Ask, which gives 1 without effect data. The Total
 * functions multiply in the laboratory factor, and the BonusFactor functions hand both over
 * separately. Laboratory factors are read anew on each call, so the answers can change although
 * the container does not.
 */
#include "model/CorridorBonusContainer.h"

#include "model/ManagerSkillEffects.h"

namespace dv {
namespace {
const CorridorManagerSkillEffects& Skills() {
    return ManagerSkillEffects::Instance().Corridor;
}
}  // namespace

double CorridorBonusContainer::GainPerSecondFactor() const {
    return Ask(&ICorridorManagerEffectData::GainPerSecondFactor);
}
double CorridorBonusContainer::WalkingSpeedFactor() const {
    return Ask(&ICorridorManagerEffectData::WalkingSpeedFactor);
}
double CorridorBonusContainer::UpgradeCostFactor() const {
    return Ask(&ICorridorManagerEffectData::UpgradeCostReductionFactor);
}
double CorridorBonusContainer::CapacityFactor() const {
    return Ask(&ICorridorManagerEffectData::CapacityFactor);
}

// The product keeps the laboratory factor even when the manager's factor is 1, unlike a
// BonusFactor, whose Acts is then false.
double CorridorBonusContainer::TotalGainPerSecondFactor() const {
    return GainPerSecondFactor() * Skills().GainPerSecondSkillFactor;
}
double CorridorBonusContainer::TotalWalkingSpeedFactor() const {
    return WalkingSpeedFactor() * Skills().WalkingSpeedSkillFactor;
}
double CorridorBonusContainer::TotalUpgradeCostFactor() const {
    return UpgradeCostFactor() * Skills().UpgradeCostSkillFactor;
}
double CorridorBonusContainer::TotalCapacityFactor() const {
    return CapacityFactor() * Skills().CorridorWorkerCapacitySkillFactor;
}

// In BonusedStatValue a base of 10 with factor 2 and laboratory factor 1.5 gives 10 + 15 + 5 = 30,
// which is 10 × 2 × 1.5.
BonusFactor CorridorBonusContainer::GainPerSecond() const {
    const double s = Skills().GainPerSecondSkillFactor;
    return {GainPerSecondFactor(), s, s};
}
BonusFactor CorridorBonusContainer::WalkingSpeed() const {
    const double s = Skills().WalkingSpeedSkillFactor;
    return {WalkingSpeedFactor(), s, s};
}
BonusFactor CorridorBonusContainer::UpgradeCost() const {
    const double s = Skills().UpgradeCostSkillFactor;
    return {UpgradeCostFactor(), s, s};
}
BonusFactor CorridorBonusContainer::Capacity() const {
    // The two laboratory factors weigh different parts: the first scales the manager's bonus, the
    // second the skill part.
    return {CapacityFactor(), Skills().CapacitySkillFactor, Skills().CorridorWorkerCapacitySkillFactor};
}

}  // namespace dv
