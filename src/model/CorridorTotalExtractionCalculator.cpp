/*
 * Works out what shafts extract from table values alone and sums it over the mine. It goes around
 * the bonused stats and rebuilds the digger's turn from length, walking speed, capacity and gain
 * with the same formulas the stats use.
 */
#include "model/CorridorTotalExtractionCalculator.h"

#include "model/StationFormulas.h"

namespace dv {

// The caller must keep level plus offset within the tables, as the sum is not clamped.
double CalculateCorridorCompleteGainPerSecond(const CorridorModel& corridor, int levelOffset) {
    const ICorridorData& data = corridor.Data();
    const ICorridorWorkerData& workerData = corridor.WorkerData();
    const int level = corridor.Level() + levelOffset;
    const int tier = corridor.Tier();
    const int workers = corridor.NumberOfWorkersStat().ValueAtNextLevel(levelOffset);
    const double capacity = workerData.Capacity(level, tier, corridor.StatsIncreaseModel());
    const double length =
        CorridorLength(level, data.StartLength(), data.MaxLength(), data.MaxCorridorLevel());
    const double walk = workerData.WalkingSpeedPerSecond(level, tier);
    const double gain = workerData.GainPerSecond(level, tier, corridor.StatsIncreaseModel());
    const double secondsOneTurn =
        CorridorSecondsOneTurn(SecondsOneWay(length, walk), SecondsTillCapacityReached(capacity, gain));
    return CorridorCompleteGainPerSecond(workers, capacity, secondsOneTurn);
}

// With ignoreManager every shaft counts, otherwise only those with an active manager; no matching
// shaft gives 0.
double CorridorTotalExtractionCalculator::GetTotalExtration(bool ignoreManager) const {
    double total = 0;
    for (const auto& [tier, corridor] : corridorModels_) {
        if (ignoreManager || corridor->IsManagerActive())
            total += CalculateCorridorCompleteGainPerSecond(*corridor, 0);
    }
    return total;
}

}  // namespace dv
