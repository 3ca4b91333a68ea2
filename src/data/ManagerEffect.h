#pragma once

// Manager enums of the manager table; the numeric values are the ones stored
// in the table and the saves.
namespace dv {

enum class ManagerRarity { Junior = 1, Senior = 2, Executive = 3 };

// A manager's skill; the table's `EffectID` column. Effects 2, 6, 7, 14 and 15 (income
// multipliers and instant money) act on no station and have no name here.
enum class ManagerEffect {
    GroundWalkingSpeedBoost = 1,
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
