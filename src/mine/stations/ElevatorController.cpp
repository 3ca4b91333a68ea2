/*
 * Keeps the ore account of the elevator house: an unload raises both counts, a reservation lowers
 * the loadable one, and the pick-up lowers the ore present. From 100/100, reserving 30 gives
 * 100/70 and taking it gives 70/70.
 */
#include "mine/stations/ElevatorController.h"

#include <algorithm>

#include "mine/stations/ElevatorWorkerController.h"
#include "model/ElevatorModel.h"

namespace dv {

void ElevatorController::Init(ElevatorModel& model, CorridorController& column,
                              ElevatorWorkerController& operatorWorker) {
    model_ = &model;
    column_ = &column;
    operator_ = &operatorWorker;
    operatorWorker.Bind(*this);
}

double ElevatorController::ReserveFromHouse(double amount) {
    const double reserved = std::clamp(amount, 0.0, houseLoadableCash_);
    houseLoadableCash_ -= reserved;
    return reserved;
}

void ElevatorController::TakeReservedFromHouse(double amount) {
    houseCash_ = std::max(0.0, houseCash_ - std::max(0.0, amount));
    houseLoadableCash_ = std::min(houseLoadableCash_, houseCash_);
}

void ElevatorController::CompleteCollect(double amount) {
    if (amount > 0) {
        houseCash_ += amount;
        houseLoadableCash_ += amount;
    }
    // Also runs after an empty unload.
    OnHouseFilled.Invoke();
}

void ElevatorController::SetManagerActive(bool active) {
    model_->SetManagerActive(active);
    // Removal stops nothing here; the operator's run checks the manager when it ends.
    if (active)
        if (ElevatorWorkerController* op = operator_.Get()) op->CheckStartWork();
}

}  // namespace dv
