/*
 * Fixes at compile time what each of the three stations offers: corridor, elevator and ground each
 * have one effect list and one parameter list.
 */
#pragma once

#include <array>

#include "data/ManagerEffect.h"
#include "data/UpgradeType.h"

// Per-station lists: which manager effects a station's managers can have, and
// which upgrade parameters its upgrade dialog lists, in display order.
namespace dv::DATA_CONST {

// Three entries here against four for the other two stations, so a loop should take its bound from
// size().
inline constexpr std::array<ManagerEffect, 3> CORRIDOR_EFFECTS{
    ManagerEffect::CorridorWorkerGainMultiplier, ManagerEffect::CorridorWorkerWalkingSpeedMultiplier,
    ManagerEffect::CorridorUpgradeCostReduction};
inline constexpr std::array<ManagerEffect, 4> ELEVATOR_EFFECTS{
    ManagerEffect::ElevatorTiersPerSecondsMultiplier, ManagerEffect::ElevatorCapacityMultiplier,
    ManagerEffect::ElevatorLoadingSpeedPerSecondMultiplier, ManagerEffect::ElevatorUpgradeCostReduction};
inline constexpr std::array<ManagerEffect, 4> GROUND_EFFECTS{
    ManagerEffect::GroundWalkingSpeedBoost, ManagerEffect::GroundUpgradeCostReduction,
    ManagerEffect::GroundLoadingSpeedPerSecondMultiplier, ManagerEffect::GroundWorkerCapacityMultiplier};

// The position gives the place in the dialog and the value selects the icon: the first entry,
// TotalExtraction, is 6 and so reads entry 6 of DIALOG_UPGRADE_ICON, not entry 0.
inline constexpr std::array<UpgradeType, 5> CORRIDOR_UPGRADE_TYPE{
    UpgradeType::TotalExtraction, UpgradeType::Miners, UpgradeType::Walkingspeed, UpgradeType::MiningSpeed,
    UpgradeType::WorkerCapacity};
inline constexpr std::array<UpgradeType, 4> ELEVATOR_UPGRADE_TYPE{
    UpgradeType::TotalTransportation, UpgradeType::Load, UpgradeType::MovementSpeed,
    UpgradeType::LoadingSpeed};
inline constexpr std::array<UpgradeType, 5> GROUND_UPGRADE_TYPE{
    UpgradeType::TotalTransportation, UpgradeType::Transporters, UpgradeType::Loadpertrans,
    UpgradeType::LoadingSpeed, UpgradeType::Walkingspeed};

}  // namespace dv::DATA_CONST
