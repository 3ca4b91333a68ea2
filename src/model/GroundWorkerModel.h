/*
 * Groups the stats of a single transporter, which `GroundModel` uses both for the workers it adds
 * and for its prototype. The basic stats feed the derived ones, and all of them take level and
 * bonuses from the warehouse.
 */
#pragma once

#include "model/BonusedStatValue.h"
#include "model/DerivedStatValue.h"

namespace dv {

// A forward declaration, since `GroundModel.h` includes this header; methods that look inside the
// warehouse therefore live in the .cpp file.
class GroundModel;

// One transporter of the warehouse; all transporters are alike.
class GroundWorkerModel {
public:
    explicit GroundWorkerModel(const GroundModel& ground);
    // The stats are bound to this object, so copying would tie them to the wrong worker.
    GroundWorkerModel(const GroundWorkerModel&) = delete;
    GroundWorkerModel& operator=(const GroundWorkerModel&) = delete;

    const GroundModel& Ground() const { return ground_; }
    int Level() const;
    int MaxLevel() const;

    const BonusedStatValue<GroundWorkerModel>& WalkingSpeedPerSecondStat() const { return walkingSpeed_; }
    const BonusedStatValue<GroundWorkerModel>& LoadingPerSecondStat() const { return loadingPerSecond_; }
    const BonusedStatValue<GroundWorkerModel>& CapacityStat() const { return capacity_; }
    const DerivedStatValue<GroundWorkerModel>& SecondsOneWayStat() const { return secondsOneWay_; }
    const DerivedStatValue<GroundWorkerModel>& TransportingPerSecondStat() const {
        return transportingPerSecond_;
    }

private:
    // Not owned; the warehouse must outlive the transporter.
    const GroundModel& ground_;
    BonusedStatValue<GroundWorkerModel> walkingSpeed_;
    BonusedStatValue<GroundWorkerModel> loadingPerSecond_;
    BonusedStatValue<GroundWorkerModel> capacity_;
    // The derived stats take pointers to the three above and stay declared after them.
    DerivedStatValue<GroundWorkerModel> secondsOneWay_;
    DerivedStatValue<GroundWorkerModel> transportingPerSecond_;
};

}  // namespace dv
