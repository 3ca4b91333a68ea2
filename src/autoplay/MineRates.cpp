/*
 * Estimates each stage's flow from the model's stats, where k counts levels beyond the present one
 * and 0 means as it stands. Of gathers the three rates, and Income takes the lowest because the
 * stages work in series.
 */
#include "autoplay/MineRates.h"

#include <algorithm>

#include "mine/stations/CorridorWorkerController.h"
#include "model/MineModel.h"
#include "model/StationFormulas.h"

namespace dv {

double MineRates::Income() const {
    return std::min({shafts, elevator, warehouse});
}

double MineRates::Shaft(const CorridorModel& shaft, int k) {
    const int workers = shaft.NumberOfWorkersStat().ValueAtNextLevel(k);
    const double capacity = shaft.CapacityStat().ValueAtNextLevel(k);
    const double turn = shaft.Worker().SecondsOneTurnStat().ValueAtNextLevel(k);
    // Two workers carrying 50 each on trips of 10 seconds, walk extras included, give 2 * 50 / 10
    // = 10 per second.
    return workers * capacity / (turn + 2 * CorridorWorkerController::kWalkExtraSeconds);
}

// The shaft count is a parameter so that a caller can ask about one shaft more than is bought.
double MineRates::Elevator(const MineModel& mine, int shafts, int k) {
    const ElevatorModel& e = mine.Elevator();
    return ElevatorTransportingPerSecond(shafts, e.SpeedStat().ValueAtNextLevel(k),
                                         e.CapacityStat().ValueAtNextLevel(k),
                                         e.LoadingPerSecondStat().ValueAtNextLevel(k));
}

double MineRates::Warehouse(const MineModel& mine, int k) {
    return mine.Ground().TransportingPerSecondStat().ValueAtNextLevel(k);
}

MineRates MineRates::Of(const MineModel& mine, int shafts) {
    MineRates rates;
    for (int tier = 1; tier <= shafts; ++tier) rates.shafts += Shaft(*mine.CorridorModels().at(tier), 0);
    rates.elevator = Elevator(mine, shafts, 0);
    rates.warehouse = Warehouse(mine, 0);
    return rates;
}

}  // namespace dv
