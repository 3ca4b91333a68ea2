/*
 * Serves shaft numbers from rows indexed by tier and then level. The constructor sorts the table
 * into tiers_, and every lookup goes through Row, which checks the tier and caps the level. The
 * big upgrade searches walk the rows one level at a time.
 */
#include "model/CorridorImporter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace dv {

CorridorImporter::CorridorImporter(const DataTables& tables) {
    for (const auto& [tier, levels] : tables.CorridorEntityParams) {
        if (tier < 0) continue;
        // Only ever grows, so the tiers may come in any order. Tiers 0 and 2 alone leave an empty
        // entry at 1, which passes the tier check in Row and is left to LevelRows::At.
        if (tier >= static_cast<int>(tiers_.size())) tiers_.resize(tier + 1);
        tiers_[tier] = LevelRows<CorridorEntity::Param>(levels);
    }
}

const CorridorEntity::Param& CorridorImporter::Row(int corridorLevel, int tier) const {
    if (tier < 0 || tier >= static_cast<int>(tiers_.size()))
        throw std::out_of_range("no shaft rows for tier " + std::to_string(tier));
    // Only the upper end is capped: level 950 reads row 800, while a level below 1 reaches At
    // unchanged.
    return tiers_[tier].At(std::min(corridorLevel, MISC_PARAMS::CORRIDOR_MAX_LEVEL));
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
    // Starts one level above the current one, so a big level never names itself as the next. At
    // the maximum the loop does not run and the answer is -1, which BigUpgradeProgress shows as a
    // full bar.
    for (int level = std::min(corridorLevel, MISC_PARAMS::CORRIDOR_MAX_LEVEL) + 1;
         level <= MISC_PARAMS::CORRIDOR_MAX_LEVEL; ++level) {
        if (Row(level, tier).BigUpdate) return level;
    }
    return -1;
}

int CorridorImporter::LastBigUpgrade(int corridorLevel, int tier) const {
    // Includes the current level: with big levels 10 and 25, level 10 answers 10 here and 25 from
    // NextBigUpgrade.
    for (int level = std::min(corridorLevel, MISC_PARAMS::CORRIDOR_MAX_LEVEL); level >= 1; --level) {
        if (Row(level, tier).BigUpdate) return level;
    }
    return 1;
}

// Takes the tier first, the reverse of the other lookups; both are int, so the compiler accepts
// swapped arguments.
double CorridorImporter::SuperCashGain(int tier, int level) const {
    return Row(level, tier).SuperCashReward;
}

double CorridorImporter::GainPerSecond(int corridorLevel, int tier,
                                       const IStatsIncreaseModel& factors) const {
    return Row(corridorLevel, tier).GainPerSecondPerWorker * factors.CorridorTotalFactor();
}

// Scaled by the same factor as GainPerSecond, so the time to fill up stays the same: 40 at 10 per
// second and 120 at 30 both take 4 seconds.
double CorridorImporter::Capacity(int corridorLevel, int tier, const IStatsIncreaseModel& factors) const {
    return Row(corridorLevel, tier).CapacityPerWorker * factors.CorridorTotalFactor();
}

int CorridorImporter::WalkingSpeedPerSecond(int corridorLevel, int tier) const {
    return Row(corridorLevel, tier).WorkerWalkingSpeedPerSecond;
}

}  // namespace dv
