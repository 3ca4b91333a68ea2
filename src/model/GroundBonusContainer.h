/*
 * Holds a manager's effect as a small value that `GroundModel` replaces whole when a skill starts
 * or ends. Bulk-upgrade pricing reaches it through the overridden upgrade cost methods, while the
 * stats take the `BonusFactor` results.
 */
#pragma once

#include "model/BonusContainerBase.h"
#include "model/BonusFactor.h"
#include "model/ManagerEffectData.h"

namespace dv {

// The effect of the warehouse manager whose skill is active; immutable.
class GroundBonusContainer final : public BonusContainerBase<IGroundManagerEffectData> {
public:
    static const GroundBonusContainer Empty;

    // It has to stay constexpr, because `Empty` is constinit and would not compile otherwise.
    constexpr GroundBonusContainer(int effectId, int managerId, const IGroundManagerEffectData* effectData)
        : BonusContainerBase(effectId, managerId, effectData) {}

    double WalkingSpeedFactor() const;
    double CapacityFactor() const;
    double LoadingPerSecondFactor() const;
    double UpgradeCostFactor() const override;

    double TotalWalkingSpeedFactor() const;
    double TotalCapacityFactor() const;
    double TotalLoadingPerSecondFactor() const;
    double TotalUpgradeCostFactor() const override;

    BonusFactor WalkingSpeed() const;
    BonusFactor Capacity() const;
    BonusFactor LoadingPerSecond() const;
    BonusFactor UpgradeCost() const;
};

// Defined after the class because the type is incomplete inside its own body. Being
// constant-initialised, it is ready before any dynamic initialiser builds a `GroundModel` from it.
constinit inline const GroundBonusContainer GroundBonusContainer::Empty{-1, -1, nullptr};

}  // namespace dv
