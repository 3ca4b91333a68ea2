#pragma once

#include <optional>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Handle.h"
#include "mine/stations/StationController.h"
#include "mine/stations/WorkerCrew.h"

namespace dv {

class CorridorModel;
class CorridorWorkerController;
class GameObject;

// One bought mine shaft in play: its diggers, its storage box (the ore waiting
// for the elevator) and whether a digging cycle is running. Times, amounts and
// the number of diggers all come from the shaft model.
class CorridorLevelController : public StationController {
public:
    // Diggers of one tap leave this far apart.
    static constexpr double kWorkerDelaySeconds = 0.5;
    // Diggers stand at most this far (scaled by their count) either side of the box.
    static constexpr float kWorkerSpreadX = 0.2f;
    // Diggers behind the first are shaded, so a crew reads as several people.
    static constexpr float kBackWorkerShade = 0.8f;

    // `workerDelayTime` is the first digger's start delay.
    void Init(CorridorModel& model, double workerDelayTime = 0);

    CorridorModel& Model() const { return *model_; }
    IUpgradeStation::Model UpgradeModel() const override { return model_; }
    int Tier() const;
    bool IsWorking() const { return crew_.IsWorking(); }
    // Bought: its diggers work and the elevator stops at it.
    bool IsActiveMine() const { return isActiveMine_; }
    void SetActiveMine(bool active);
    double BoxAmount() const { return boxAmount_; }
    // The elevator takes ore out of the box; never more than it holds.
    void TakeFromBox(double amount);
    const std::vector<Handle<CorridorWorkerController>>& Workers() const { return crew_.Workers(); }

    // Brings the diggers up to the model's count and lays them out, and the
    // walking distance to the rock face up to the model's mined length.
    void SyncWorkers();
    float CorridorLength() const;
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    // From now on a level change neither adds diggers nor moves the rock face:
    // an advert films the same crew at the same face at every level.
    void HoldCrew();
#endif

    // A tap on a digger: starts every idle digger unless a cycle runs.
    void CheckStartWork();
    void OnWorkerComplete(CorridorWorkerController& worker, double cash);

    // The shaft's manager was assigned or removed.
    void SetManagerActive(bool active);

    // Run after every deposit into the box (the elevator shows itself on the first).
    CallbackList<> OnBoxFilled;
    // A digger turned back from the rock face with a full bag.
    CallbackList<> OnDiggerTurn;
    // The elevator starts taking ore out of the box, for this many seconds.
    CallbackList<double> OnElevatorCollect;

protected:
    void OnLevelRaised() override;

private:
    GameObject& WorkerGroup();

    CorridorModel* model_ = nullptr;  // owned by the mine model, which outlives the scene
    WorkerCrew<CorridorWorkerController> crew_;
    Handle<GameObject> workerGroup_;
    double boxAmount_ = 0;
    double workerDelayTime_ = 0;
    bool isActiveMine_ = false;
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    std::optional<float> heldLength_;  // the walk to the rock face, while the crew is held
#endif
};

}  // namespace dv
