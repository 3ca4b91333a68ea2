/*
 * Declares the digger as a set of stats that read through to the shaft owning it. It keeps no
 * level or other state of its own, so a change to the shaft shows in every digger.
 */
#pragma once

#include "model/BonusedStatValue.h"
#include "model/DerivedStatValue.h"

namespace dv {

// A forward declaration breaks the include cycle: the shaft holds a digger by value and needs this
// header in full.
class CorridorModel;

// One digger of a shaft. All diggers of a shaft are alike: their stats depend
// only on the shaft's level, tier, container and factors.
class CorridorWorkerModel {
public:
    explicit CorridorWorkerModel(const CorridorModel& corridor);
    // Copying is barred because the derived stats keep a reference to their owner and pointers to
    // its other stats; a copy's stats would still read the original.
    CorridorWorkerModel(const CorridorWorkerModel&) = delete;
    CorridorWorkerModel& operator=(const CorridorWorkerModel&) = delete;

    const CorridorModel& Corridor() const { return corridor_; }
    int Level() const;
    int MaxLevel() const;

    const BonusedStatValue<CorridorWorkerModel>& CapacityStat() const { return capacity_; }
    const BonusedStatValue<CorridorWorkerModel>& GainPerSecondStat() const { return gainPerSecond_; }
    const DerivedStatValue<CorridorWorkerModel>& SecondsOneTurnStat() const { return secondsOneTurn_; }
    const DerivedStatValue<CorridorWorkerModel>& SecondsOneWayStat() const { return secondsOneWay_; }
    const DerivedStatValue<CorridorWorkerModel>& SecondsTillCapacityReachedStat() const {
        return secondsTillCapacityReached_;
    }
    const BonusedStatValue<CorridorWorkerModel>& WalkingSpeedPerSecondStat() const { return walkingSpeed_; }

private:
    // The shaft must outlive the digger.
    const CorridorModel& corridor_;
    BonusedStatValue<CorridorWorkerModel> capacity_;
    BonusedStatValue<CorridorWorkerModel> gainPerSecond_;
    DerivedStatValue<CorridorWorkerModel> secondsOneTurn_;
    DerivedStatValue<CorridorWorkerModel> secondsOneWay_;
    DerivedStatValue<CorridorWorkerModel> secondsTillCapacityReached_;
    BonusedStatValue<CorridorWorkerModel> walkingSpeed_;
};

}  // namespace dv
