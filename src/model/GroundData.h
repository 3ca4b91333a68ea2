#pragma once

#include "model/StatsIncreaseModel.h"
#include "model/Upgradable.h"

namespace dv {

// The warehouse's table, level by level.
class IGroundData : public IUpgradable {
public:
    using IUpgradable::Cost;
    virtual double Cost(int groundLevel) const = 0;
    virtual int NumberOfWorkers(int groundLevel) const = 0;
    virtual int MaxGroundLevel() const = 0;
    virtual int GroundLength() const = 0;
    virtual bool IsBigUpgrade(int groundLevel) const = 0;
    // 0 when no later level is a big upgrade.
    virtual int NextBigUpgrade(int groundLevel) const = 0;
    virtual int LastBigUpgrade(int groundLevel) const = 0;
    virtual double SuperCashGain(int groundLevel) const = 0;
};

// A transporter's rates, with the mine's production factors already applied.
class IGroundWorkerData {
public:
    virtual ~IGroundWorkerData() = default;
    virtual double Capacity(int groundLevel, const IStatsIncreaseModel& factors) const = 0;
    virtual int WalkingSpeedPerSecond(int groundLevel) const = 0;
    virtual double LoadingPerSecond(int groundLevel, const IStatsIncreaseModel& factors) const = 0;
};

}  // namespace dv
