#pragma once

#include "data/DataTables.h"
#include "model/CorridorData.h"

namespace dv {

// The shaft table ("Data/Corridor") seen through the model's interfaces. Levels
// above 800 read the level-800 row; a tier or level the table lacks is a broken
// asset set and throws.
class CorridorImporter final : public ICorridorData, public ICorridorWorkerData {
  public:
    static constexpr int MaxCorridorLevelValue = 800;

    explicit CorridorImporter(const DataTables& tables) : tables_(tables) {}

    int MaxLevel() const override { return MaxCorridorLevelValue; }
    double Cost(int corridorLevel, int tier) const override;

    int NumberOfWorkers(int corridorLevel, int tier) const override;
    int StartLength() const override { return 2; }
    int MaxLength() const override { return 8; }
    int MaxCorridorLevel() const override { return MaxCorridorLevelValue; }
    bool IsBigUpgrade(int corridorLevel, int tier) const override;
    int NextBigUpgrade(int corridorLevel, int tier) const override;
    int LastBigUpgrade(int corridorLevel, int tier) const override;
    double SuperCashGain(int tier, int level) const override;

    double GainPerSecond(int corridorLevel, int tier, const IStatsIncreaseModel& factors) const override;
    double Capacity(int corridorLevel, int tier, const IStatsIncreaseModel& factors) const override;
    int WalkingSpeedPerSecond(int corridorLevel, int tier) const override;

  private:
    const CorridorEntity::Param& Row(int corridorLevel, int tier) const;

    const DataTables& tables_;
};

}  // namespace dv
