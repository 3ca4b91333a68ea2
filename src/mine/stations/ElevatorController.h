#pragma once

#include "engine/CallbackList.h"
#include "engine/Handle.h"
#include "mine/stations/CorridorController.h"
#include "mine/stations/ElevatorWorkerController.h"
#include "mine/stations/StationController.h"

namespace dv {

class ElevatorModel;

// The elevator station: the operator's cabin and the elevator house at the
// surface, where the ore waits for the transporters. The house holds `Cash`
// (ore present) and `LoadableCash` (ore no transporter has reserved yet);
// 0 <= LoadableCash <= Cash at all times.
class ElevatorController : public StationController {
public:
    void Init(ElevatorModel& model, CorridorController& column, ElevatorWorkerController& operatorWorker);

    ElevatorModel& Model() const { return *model_; }
    IUpgradeStation::Model UpgradeModel() const override { return model_; }
    CorridorController* Column() const { return column_.Get(); }
    ElevatorWorkerController* Operator() const { return operator_.Get(); }

    double HouseCash() const { return houseCash_; }
    double HouseLoadableCash() const { return houseLoadableCash_; }
    // A transporter reserves up to `amount` of the unreserved ore; answers what it got.
    double ReserveFromHouse(double amount);
    // A reserved load leaves the house.
    void TakeReservedFromHouse(double amount);

    // The cabin unloaded `amount` into the house.
    void CompleteCollect(double amount);

    // The elevator's manager was assigned or removed.
    void SetManagerActive(bool active);

    // Run after every unload into the house (the warehouse shows itself on the first).
    CallbackList<> OnHouseFilled;

private:
    ElevatorModel* model_ = nullptr;  // owned by the mine model, which outlives the scene
    Handle<CorridorController> column_;
    Handle<ElevatorWorkerController> operator_;
    double houseCash_ = 0;
    double houseLoadableCash_ = 0;
};

}  // namespace dv
