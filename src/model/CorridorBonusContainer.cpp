#include "model/CorridorBonusContainer.h"

#include "model/ManagerSkillEffects.h"

namespace dv {
namespace {
const CorridorManagerSkillEffects& Skills() {
    return ManagerSkillEffects::Instance().Corridor;
}
}  // namespace

double CorridorBonusContainer::GainPerSecondFactor() const {
    return effectData_ ? effectData_->GainPerSecondFactor(effectId_, managerId_) : 1.0;
}
double CorridorBonusContainer::WalkingSpeedFactor() const {
    return effectData_ ? effectData_->WalkingSpeedFactor(effectId_, managerId_) : 1.0;
}
double CorridorBonusContainer::UpgradeCostFactor() const {
    return effectData_ ? effectData_->UpgradeCostReductionFactor(effectId_, managerId_) : 1.0;
}
double CorridorBonusContainer::CapacityFactor() const {
    return effectData_ ? effectData_->CapacityFactor(effectId_, managerId_) : 1.0;
}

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
    return {CapacityFactor(), Skills().CapacitySkillFactor, Skills().CorridorWorkerCapacitySkillFactor};
}

}  // namespace dv
