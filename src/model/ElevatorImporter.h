/*
 * Serves the elevator's level data straight from its table rows, applying the mine's factor where
 * one is due. Each getter looks up its row anew, so the class holds no state beyond the rows.
 */
#pragma once

#include "data/DataTables.h"
#include "data/names/MiscParams.h"
#include "model/ElevatorData.h"
#include "model/LevelRows.h"

namespace dv {

// The elevator table ("Data/Elevator"). A level the table lacks throws; the
// elevator model keeps its level within 1..2400 so that never happens in play.
class ElevatorImporter final : public IElevatorData {
public:
    explicit ElevatorImporter(const DataTables& tables) : rows_(tables.ElevatorParams) {}

    int MaxLevel() const override { return MISC_PARAMS::ELEVATOR_MAX_LEVEL; }
    int MaxElevatorLevel() const override { return MISC_PARAMS::ELEVATOR_MAX_LEVEL; }
    // The tier is dropped because one table covers the elevator, so both Cost overloads give the
    // same price.
    double Cost(int level, int /*tier*/) const override { return Cost(level); }
    double Cost(int elevatorLevel) const override { return Row(elevatorLevel).Cost; }
    // Capacity and loading rate are scaled by the same factor, while speed, cost and reward are
    // not. A row capacity of 100 with a factor of 1.5 gives 150.
    double Capacity(int elevatorLevel, const IStatsIncreaseModel& factors) const override {
        return Row(elevatorLevel).Capacity * factors.ElevatorTotalFactor();
    }
    double SpeedInTiersPerSecond(int elevatorLevel) const override { return Row(elevatorLevel).Speed; }
    double LoadingPerSecond(int elevatorLevel, const IStatsIncreaseModel& factors) const override {
        return Row(elevatorLevel).LoadingPerSecond * factors.ElevatorTotalFactor();
    }
    bool IsBigUpgrade(int elevatorLevel) const override { return Row(elevatorLevel).BigUpdate; }
    // Looks strictly above the given level, whereas LastBigUpgrade includes it.
    int NextBigUpgrade(int elevatorLevel) const override;
    int LastBigUpgrade(int elevatorLevel) const override;
    double SuperCashGain(int elevatorLevel) const override { return Row(elevatorLevel).SuperCashReward; }

private:
    const ElevatorEntity::Param& Row(int level) const { return rows_.At(level); }

    LevelRows<ElevatorEntity::Param> rows_;
};

}  // namespace dv
