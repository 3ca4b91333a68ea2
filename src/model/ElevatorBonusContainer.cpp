/*
 * Combines two sources of elevator bonuses: the factor of the assigned manager's effect, looked up
 * through the base class, and the skill factor shared by the whole game. The plain getters give
 * the first alone and the Total getters give the product. The BonusFactor getters keep the parts
 * separate for the stats to combine.
 */
#include "model/ElevatorBonusContainer.h"

#include "model/ManagerSkillEffects.h"

namespace dv {
namespace {
// Fetched on each call rather than stored, so a container that is already assigned picks up later
// changes to the skill factors.
const ElevatorManagerSkillEffects& Skills() {
    return ManagerSkillEffects::Instance().Elevator;
}
}  // namespace

double ElevatorBonusContainer::TiersPerSecondFactor() const {
    return Ask(&IElevatorManagerEffectData::TiersPerSecondFactor);
}
double ElevatorBonusContainer::CapacityFactor() const {
    return Ask(&IElevatorManagerEffectData::CapacityFactor);
}
double ElevatorBonusContainer::LoadingPerSecondFactor() const {
    return Ask(&IElevatorManagerEffectData::LoadingPerSecondFactor);
}
double ElevatorBonusContainer::UpgradeCostFactor() const {
    return Ask(&IElevatorManagerEffectData::UpgradeCostReductionFactor);
}

// A manager factor of 2 with a skill factor of 1.5 gives 3.
double ElevatorBonusContainer::TotalTiersPerSecondFactor() const {
    return TiersPerSecondFactor() * Skills().TiersPerSecondsSkillFactor;
}
double ElevatorBonusContainer::TotalCapacityFactor() const {
    return CapacityFactor() * Skills().CapacitySkillFactor;
}
double ElevatorBonusContainer::TotalLoadingPerSecondFactor() const {
    return LoadingPerSecondFactor() * Skills().LoadingPerSecondSkillFactor;
}
double ElevatorBonusContainer::TotalUpgradeCostFactor() const {
    return UpgradeCostFactor() * Skills().UpgradeCostSkillFactor;
}

BonusFactor ElevatorBonusContainer::TiersPerSecond() const {
    const double s = Skills().TiersPerSecondsSkillFactor;
    return {TiersPerSecondFactor(), s, s};
}
BonusFactor ElevatorBonusContainer::Capacity() const {
    const double s = Skills().CapacitySkillFactor;
    return {CapacityFactor(), s, s};
}
BonusFactor ElevatorBonusContainer::LoadingPerSecond() const {
    const double s = Skills().LoadingPerSecondSkillFactor;
    return {LoadingPerSecondFactor(), s, s};
}
BonusFactor ElevatorBonusContainer::UpgradeCost() const {
    const double s = Skills().UpgradeCostSkillFactor;
    return {UpgradeCostFactor(), s, s};
}

}  // namespace dv
