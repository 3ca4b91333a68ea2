#pragma once

#include "model/StatsIncreaseModel.h"
#include "model/Upgradable.h"

namespace dv {

// A shaft's table, level by level and tier by tier.
class ICorridorData : public IUpgradable {
public:
    virtual int NumberOfWorkers(int corridorLevel, int tier) const = 0;
    virtual int StartLength() const = 0;
    virtual int MaxLength() const = 0;
    virtual int MaxCorridorLevel() const = 0;
    virtual bool IsBigUpgrade(int corridorLevel, int tier) const = 0;
    // −1 when no later level is a big upgrade.
    virtual int NextBigUpgrade(int corridorLevel, int tier) const = 0;
    // 1 when no level up to this one is a big upgrade.
    virtual int LastBigUpgrade(int corridorLevel, int tier) const = 0;
    virtual double SuperCashGain(int tier, int level) const = 0;
};

// A digger's rates, with the mine's production factors already applied.
class ICorridorWorkerData {
public:
    virtual ~ICorridorWorkerData() = default;
    virtual double GainPerSecond(int corridorLevel, int tier, const IStatsIncreaseModel& factors) const = 0;
    virtual double Capacity(int corridorLevel, int tier, const IStatsIncreaseModel& factors) const = 0;
    virtual int WalkingSpeedPerSecond(int corridorLevel, int tier) const = 0;
};

}  // namespace dv
