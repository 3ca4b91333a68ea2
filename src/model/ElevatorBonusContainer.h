/*
 * Describes the elevator's manager bonus as a small value object that the model swaps whole when a
 * manager's effect starts or ends.
 */
#pragma once

#include "model/BonusContainerBase.h"
#include "model/BonusFactor.h"
#include "model/ManagerEffectData.h"

namespace dv {

// The effect of the elevator manager whose skill is active; immutable.
class ElevatorBonusContainer final : public BonusContainerBase<IElevatorManagerEffectData> {
public:
    // Only declared here, since the class is still incomplete at this point; the definition
    // follows the class.
    static const ElevatorBonusContainer Empty;

    constexpr ElevatorBonusContainer(int effectId, int managerId,
                                     const IElevatorManagerEffectData* effectData)
        : BonusContainerBase(effectId, managerId, effectData) {}

    double TiersPerSecondFactor() const;
    double CapacityFactor() const;
    double LoadingPerSecondFactor() const;
    double UpgradeCostFactor() const override;

    double TotalTiersPerSecondFactor() const;
    double TotalCapacityFactor() const;
    double TotalLoadingPerSecondFactor() const;
    double TotalUpgradeCostFactor() const override;

    BonusFactor TiersPerSecond() const;
    BonusFactor Capacity() const;
    BonusFactor LoadingPerSecond() const;
    BonusFactor UpgradeCost() const;
};

// Built at compile time, so static objects elsewhere can copy it whatever their initialization
// order.
constinit inline const ElevatorBonusContainer ElevatorBonusContainer::Empty{-1, -1, nullptr};

}  // namespace dv
