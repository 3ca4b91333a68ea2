#pragma once

#include "model/BonusFactor.h"
#include "model/ISkilledBonusContainer.h"
#include "model/ManagerEffectData.h"

namespace dv {

// The effect of the elevator manager whose skill is active; immutable.
class ElevatorBonusContainer final : public ISkilledBonusContainer {
  public:
    static const ElevatorBonusContainer Empty;

    ElevatorBonusContainer(int effectId, int managerId, const IElevatorManagerEffectData* effectData)
        : effectId_(effectId), managerId_(managerId), effectData_(effectData) {}

    int EffectID() const override { return effectId_; }
    int ManagerID() const { return managerId_; }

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

  private:
    int effectId_;
    int managerId_;
    const IElevatorManagerEffectData* effectData_;
};

inline const ElevatorBonusContainer ElevatorBonusContainer::Empty{-1, -1, nullptr};

}  // namespace dv
