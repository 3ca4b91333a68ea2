#pragma once

#include "model/BonusFactor.h"
#include "model/ISkilledBonusContainer.h"
#include "model/ManagerEffectData.h"

namespace dv {

// The effect of the warehouse manager whose skill is active; immutable.
class GroundBonusContainer final : public ISkilledBonusContainer {
  public:
    static const GroundBonusContainer Empty;

    GroundBonusContainer(int effectId, int managerId, const IGroundManagerEffectData* effectData)
        : effectId_(effectId), managerId_(managerId), effectData_(effectData) {}

    int EffectID() const override { return effectId_; }
    int ManagerID() const { return managerId_; }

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

  private:
    int effectId_;
    int managerId_;
    const IGroundManagerEffectData* effectData_;
};

inline const GroundBonusContainer GroundBonusContainer::Empty{-1, -1, nullptr};

}  // namespace dv
