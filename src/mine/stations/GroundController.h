#pragma once

#include <vector>

#include "engine/CallbackList.h"
#include "engine/Handle.h"
#include "mine/stations/ElevatorController.h"
#include "mine/stations/StationController.h"
#include "mine/stations/WarehouseSink.h"
#include "mine/stations/WorkerCrew.h"

namespace dv {

class GroundModel;
class GroundWorkerController;
class GameObject;

// The warehouse station: its transporters carry ore from the elevator house
// to the warehouse, where every delivery becomes cash of the mine's continent.
class GroundController : public StationController {
public:
    // Transporters of one tap leave this far apart.
    static constexpr double kWorkerDelaySeconds = 0.7;
    static constexpr float kWorkerSpreadX = 0.3f;
    // Transporters draw above the warehouse, the first in front.
    static constexpr int kWorkerSortingOrder = 20;

    void Init(GroundModel& model, ElevatorController& house, WarehouseSink sink);

    GroundModel& Model() const { return *model_; }
    IUpgradeStation::Model UpgradeModel() const override { return model_; }
    ElevatorController* House() const { return house_.Get(); }
    bool IsWorking() const { return crew_.IsWorking(); }
    const std::vector<Handle<GroundWorkerController>>& Workers() const { return crew_.Workers(); }

    // Brings the transporters up to the model's count and lays them out.
    void SyncWorkers();

    // A tap on a transporter: starts every idle transporter unless a cycle runs.
    void CheckStartWork();
    void OnWorkerComplete(GroundWorkerController& worker);
    // Whether any transporter is loading at the house now.
    bool AnyWorkerLoading() const;

    // The warehouse's manager was assigned or removed.
    void SetManagerActive(bool active);

    // A transporter unloaded a positive amount at the warehouse: the amount
    // before any boost and the boost factor it was paid with.
    CallbackList<GroundWorkerController&, double, double> OnDelivery;

protected:
    void OnLevelRaised() override { SyncWorkers(); }

private:
    GroundModel* model_ = nullptr;  // owned by the mine model, which outlives the scene
    Handle<ElevatorController> house_;
    WarehouseSink sink_;
    WorkerCrew<GroundWorkerController> crew_;
};

}  // namespace dv
