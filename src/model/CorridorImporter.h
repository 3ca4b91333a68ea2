#pragma once

#include <vector>

#include "data/DataTables.h"
#include "data/names/MiscParams.h"
#include "model/CorridorData.h"
#include "model/LevelRows.h"

namespace dv {

// The shaft table ("Data/Corridor") seen through the model's interfaces. Levels
// above 800 read the level-800 row; a tier or level the table lacks is a broken
// asset set and throws.
class CorridorImporter final : public ICorridorData, public ICorridorWorkerData {
public:
    explicit CorridorImporter(const DataTables& tables);

    int MaxLevel() const override { return MISC_PARAMS::CORRIDOR_MAX_LEVEL; }
    double Cost(int corridorLevel, int tier) const override;

    int NumberOfWorkers(int corridorLevel, int tier) const override;
    int StartLength() const override { return MISC_PARAMS::CORRIDOR_START_LENGTH; }
    int MaxLength() const override { return MISC_PARAMS::CORRIDOR_MAX_LENGTH; }
    int MaxCorridorLevel() const override { return MISC_PARAMS::CORRIDOR_MAX_LEVEL; }
    bool IsBigUpgrade(int corridorLevel, int tier) const override;
    int NextBigUpgrade(int corridorLevel, int tier) const override;
    int LastBigUpgrade(int corridorLevel, int tier) const override;
    double SuperCashGain(int tier, int level) const override;

    double GainPerSecond(int corridorLevel, int tier, const IStatsIncreaseModel& factors) const override;
    double Capacity(int corridorLevel, int tier, const IStatsIncreaseModel& factors) const override;
    int WalkingSpeedPerSecond(int corridorLevel, int tier) const override;

private:
    const CorridorEntity::Param& Row(int corridorLevel, int tier) const;

    std::vector<LevelRows<CorridorEntity::Param>> tiers_;  // index: tier
};

}  // namespace dv
