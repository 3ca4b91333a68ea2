/*
 * Works out the warehouse's throughput from table values alone, leaving out manager and skill
 * bonuses: one transporter's rate first, then the station's from the worker count.
 */
#include "model/GroundTotalExtractionCalculator.h"

#include "model/StationFormulas.h"

namespace dv {

double GroundTotalExtractionCalculator::GetPossibleTotalExtration(int levelOffset) const {
    const IGroundData& data = ground_.Data();
    const IGroundWorkerData& workerData = ground_.WorkerData();
    // Not clamped: level 10 with an offset of 5 reads the rows of level 15.
    const int level = ground_.Level() + levelOffset;
    const double secondsOneWay = SecondsOneWay(data.GroundLength(), workerData.WalkingSpeedPerSecond(level));
    const double perWorker = GroundWorkerTransportingPerSecond(
        secondsOneWay, workerData.Capacity(level, ground_.StatsIncreaseModel()),
        workerData.LoadingPerSecond(level, ground_.StatsIncreaseModel()));
    return GroundTransportingPerSecond(data.NumberOfWorkers(level), perWorker);
}

}  // namespace dv
