#pragma once

namespace dv {

// What a manager's skill does. Ids come from the manager tables; 6, 7, 14 and 15
// exist in the tables but belong to no station and have no named use.
enum class ManagerEffect {
    GroundWalkingSpeedBoost = 1,
    GroundIncomeMultiplier = 2,
    GroundUpgradeCostReduction = 3,
    GroundLoadingSpeedPerSecondMultiplier = 4,
    GroundWorkerCapacityMultiplier = 5,
    CorridorWorkerGainMultiplier = 8,
    CorridorWorkerWalkingSpeedMultiplier = 9,
    CorridorUpgradeCostReduction = 10,
    ElevatorTiersPerSecondsMultiplier = 11,
    ElevatorCapacityMultiplier = 12,
    ElevatorLoadingSpeedPerSecondMultiplier = 13,
    ElevatorUpgradeCostReduction = 16,
};

}  // namespace dv
