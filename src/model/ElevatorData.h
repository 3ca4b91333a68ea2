/*
 * Sets out what the elevator model needs from its level table, so that model and calculator depend
 * on no particular source.
 */
#pragma once

#include "model/StatsIncreaseModel.h"
#include "model/Upgradable.h"

namespace dv {

class IElevatorData : public IUpgradable {
public:
    using IUpgradable::Cost;
    // The elevator has no tier. The using line above keeps the inherited two-argument Cost
    // visible, which this overload would otherwise hide.
    virtual double Cost(int elevatorLevel) const = 0;
    virtual double Capacity(int elevatorLevel, const IStatsIncreaseModel& factors) const = 0;
    virtual double SpeedInTiersPerSecond(int elevatorLevel) const = 0;
    virtual double LoadingPerSecond(int elevatorLevel, const IStatsIncreaseModel& factors) const = 0;
    virtual bool IsBigUpgrade(int elevatorLevel) const = 0;
    // 0 when no later level is a big upgrade.
    virtual int NextBigUpgrade(int elevatorLevel) const = 0;
    virtual int LastBigUpgrade(int elevatorLevel) const = 0;
    virtual double SuperCashGain(int elevatorLevel) const = 0;
    virtual int MaxElevatorLevel() const = 0;
};

}  // namespace dv
