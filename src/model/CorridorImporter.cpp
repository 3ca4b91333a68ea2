#include "model/CorridorImporter.h"

#include <algorithm>

namespace dv {

const CorridorEntity::Param& CorridorImporter::Row(int corridorLevel, int tier) const {
    const int safeLevel = std::min(corridorLevel, MISC_PARAMS::CORRIDOR_MAX_LEVEL);
    return *tables_.CorridorEntityParams.At(tier).At(safeLevel);
}

double CorridorImporter::Cost(int corridorLevel, int tier) const {
    return Row(corridorLevel, tier).Cost;
}

int CorridorImporter::NumberOfWorkers(int corridorLevel, int tier) const {
    return Row(corridorLevel, tier).NumberOfWorkers;
}

bool CorridorImporter::IsBigUpgrade(int corridorLevel, int tier) const {
    return Row(corridorLevel, tier).BigUpdate;
}

int CorridorImporter::NextBigUpgrade(int corridorLevel, int tier) const {
    for (int level = std::min(corridorLevel, MISC_PARAMS::CORRIDOR_MAX_LEVEL) + 1;
         level <= MISC_PARAMS::CORRIDOR_MAX_LEVEL; ++level) {
        if (Row(level, tier).BigUpdate) return level;
    }
    return -1;
}

int CorridorImporter::LastBigUpgrade(int corridorLevel, int tier) const {
    for (int level = std::min(corridorLevel, MISC_PARAMS::CORRIDOR_MAX_LEVEL); level >= 1; --level) {
        if (Row(level, tier).BigUpdate) return level;
    }
    return 1;
}

double CorridorImporter::SuperCashGain(int tier, int level) const {
    return Row(level, tier).SuperCashReward;
}

double CorridorImporter::GainPerSecond(int corridorLevel, int tier,
                                       const IStatsIncreaseModel& factors) const {
    return Row(corridorLevel, tier).GainPerSecondPerWorker * factors.CorridorTotalFactor();
}

double CorridorImporter::Capacity(int corridorLevel, int tier, const IStatsIncreaseModel& factors) const {
    return Row(corridorLevel, tier).CapacityPerWorker * factors.CorridorTotalFactor();
}

int CorridorImporter::WalkingSpeedPerSecond(int corridorLevel, int tier) const {
    return Row(corridorLevel, tier).WorkerWalkingSpeedPerSecond;
}

}  // namespace dv
