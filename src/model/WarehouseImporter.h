/*
 * Answers questions about a warehouse level by reading that level's table row. Capacity and
 * loading are scaled by the ground factor of the stats model passed in, while the other figures
 * come out as the table has them. No level or factor is remembered between calls, so the caller
 * supplies both each time.
 */
#pragma once

#include "data/DataTables.h"
#include "data/names/MiscParams.h"
#include "model/GroundData.h"
#include "model/LevelRows.h"

namespace dv {

// The warehouse table ("Data/Warehouse"). A level the table lacks throws; the
// warehouse model keeps its level within 1..2400.
class WarehouseImporter final : public IGroundData, public IGroundWorkerData {
public:
    explicit WarehouseImporter(const DataTables& tables) : rows_(tables.WarehouseParams) {}

    int MaxLevel() const override { return MISC_PARAMS::WAREHOUSE_MAX_LEVEL; }
    int MaxGroundLevel() const override { return MISC_PARAMS::WAREHOUSE_MAX_LEVEL; }
    // The tier is dropped because the warehouse has one price per level; this forwards to the
    // one-argument form.
    double Cost(int level, int /*tier*/) const override { return Cost(level); }
    double Cost(int groundLevel) const override { return Row(groundLevel).Cost; }
    int NumberOfWorkers(int groundLevel) const override { return Row(groundLevel).NumberOfWorkers; }
    int GroundLength() const override { return MISC_PARAMS::GROUND_LENGTH; }
    bool IsBigUpgrade(int groundLevel) const override { return Row(groundLevel).BigUpdate; }
    int NextBigUpgrade(int groundLevel) const override;
    int LastBigUpgrade(int groundLevel) const override;
    double SuperCashGain(int groundLevel) const override { return Row(groundLevel).SuperCashReward; }

    // This is one worker's load: the number of workers is not multiplied in here.
    double Capacity(int groundLevel, const IStatsIncreaseModel& factors) const override {
        return Row(groundLevel).CapacityPerWorker * factors.GroundTotalFactor();
    }
    // Unlike capacity and loading, walking speed takes no factor.
    int WalkingSpeedPerSecond(int groundLevel) const override {
        return Row(groundLevel).WorkerWalkingSpeedPerSecond;
    }
    double LoadingPerSecond(int groundLevel, const IStatsIncreaseModel& factors) const override {
        return Row(groundLevel).LoadingPerSecond * factors.GroundTotalFactor();
    }

private:
    const WarehouseEntity::Param& Row(int level) const { return rows_.At(level); }

    LevelRows<WarehouseEntity::Param> rows_;
};

}  // namespace dv
