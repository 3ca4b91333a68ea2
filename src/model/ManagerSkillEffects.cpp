/*
 * Keeps the laboratory's factors in one shared object. SetFromPercentage turns a percentage into a
 * multiplier and stores it in the one station field that the effect selects. Each call overwrites
 * the earlier value instead of adding to it, so the caller must pass the full sum for an effect.
 */
#include "model/ManagerSkillEffects.h"

#include "model/PercentReduction.h"

namespace dv {

ManagerSkillEffects& ManagerSkillEffects::Instance() {
    static ManagerSkillEffects instance;
    return instance;
}

// Assigning {} brings back the member initialisers: the station factors return to 1.0, which
// changes nothing when multiplied, and the two percentage arrays to 0.
void ManagerSkillEffects::Reset() {
    Corridor = {};
    Elevator = {};
    Ground = {};
    ManagerEffectDurationBoost = {};
    ManagerCooldownBoost = {};
}

void ManagerSkillEffects::SetFromPercentage(ManagerEffect effect, double percentage) {
    // Both forms are computed first and the case picks one. A percentage of 25 gives a boost of
    // 1.25 or a cut of 0.75; 150 gives 2.5, while the cut stops at 0 instead of −0.5.
    const double boost = 1.0 + percentage / 100.0;
    const double cut = ReductionFactor(percentage);
    switch (effect) {
        case ManagerEffect::GroundWalkingSpeedBoost:
            Ground.WalkingSpeedSkillFactor = boost;
            break;
        case ManagerEffect::GroundUpgradeCostReduction:
            Ground.UpgradeCostSkillFactor = cut;
            break;
        case ManagerEffect::GroundLoadingSpeedPerSecondMultiplier:
            Ground.LoadingPerSecondSkillFactor = boost;
            break;
        case ManagerEffect::GroundWorkerCapacityMultiplier:
            Ground.CapacitySkillFactor = boost;
            break;
        case ManagerEffect::CorridorWorkerGainMultiplier:
            Corridor.GainPerSecondSkillFactor = boost;
            break;
        case ManagerEffect::CorridorWorkerWalkingSpeedMultiplier:
            Corridor.WalkingSpeedSkillFactor = boost;
            break;
        case ManagerEffect::CorridorUpgradeCostReduction:
            Corridor.UpgradeCostSkillFactor = cut;
            break;
        case ManagerEffect::ElevatorTiersPerSecondsMultiplier:
            Elevator.TiersPerSecondsSkillFactor = boost;
            break;
        case ManagerEffect::ElevatorCapacityMultiplier:
            Elevator.CapacitySkillFactor = boost;
            break;
        case ManagerEffect::ElevatorLoadingSpeedPerSecondMultiplier:
            Elevator.LoadingPerSecondSkillFactor = boost;
            break;
        case ManagerEffect::ElevatorUpgradeCostReduction:
            Elevator.UpgradeCostSkillFactor = cut;
            break;
        case ManagerEffect::GroundIncomeMultiplier:
            // An income multiplier belongs to no station's container.
            break;
    }
}

}  // namespace dv
