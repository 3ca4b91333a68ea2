#pragma once

#include "model/BonusContainerBase.h"
#include "model/BonusFactor.h"
#include "model/ManagerEffectData.h"

namespace dv {

// The effect of the shaft manager whose skill is active. Immutable: the shaft
// model replaces it when the skill starts or ends.
class CorridorBonusContainer final : public BonusContainerBase<ICorridorManagerEffectData> {
public:
    // No active skill: every factor 1.
    static const CorridorBonusContainer Empty;

    constexpr CorridorBonusContainer(int effectId, int managerId,
                                     const ICorridorManagerEffectData* effectData)
        : BonusContainerBase(effectId, managerId, effectData) {}

    double GainPerSecondFactor() const;
    double WalkingSpeedFactor() const;
    double UpgradeCostFactor() const override;
    double CapacityFactor() const;

    double TotalGainPerSecondFactor() const;
    double TotalWalkingSpeedFactor() const;
    double TotalUpgradeCostFactor() const override;
    double TotalCapacityFactor() const;

    // The factor pairs the shaft's stats read.
    BonusFactor GainPerSecond() const;
    BonusFactor WalkingSpeed() const;
    BonusFactor UpgradeCost() const;
    BonusFactor Capacity() const;
};

constinit inline const CorridorBonusContainer CorridorBonusContainer::Empty{-1, -1, nullptr};

}  // namespace dv
