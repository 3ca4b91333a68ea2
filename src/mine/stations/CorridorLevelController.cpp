/*
 * Runs one shaft: its crew of diggers, the ore in its box and the switch between its bought and
 * unbought views. Init must come first, as it stores the model that the crew and length code reads
 * unchecked. SyncWorkers brings the crew up to the model's worker count, at Init and again when a
 * level is raised. Finished trips come back through OnWorkerComplete, which fills the box and
 * hands the digger back to the crew.
 */
#include "mine/stations/CorridorLevelController.h"

#include <algorithm>

#include "data/names/Scene.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/stations/CorridorController.h"
#include "mine/stations/CorridorWorkerController.h"
#include "model/CorridorModel.h"

namespace dv {

void CorridorLevelController::Init(CorridorModel& model, double workerDelayTime) {
    model_ = &model;
    workerDelayTime_ = workerDelayTime;
    SyncWorkers();
}

int CorridorLevelController::Tier() const {
    return model_->Tier();
}

void CorridorLevelController::SetActiveMine(bool active) {
    isActiveMine_ = active;
    // The bought view (frame, box, diggers) and the unbought one (buy buttons), when the scene made them.
    for (const char* name : {"MineGroup", "Workers"})
        if (GameObject* group = GetGameObject().FindChild(name)) group->SetActive(active);
    if (GameObject* group = GetGameObject().FindChild("InitGroup")) group->SetActive(!active);
}

// A negative amount counts as 0 and the box stops at 0: taking 8 from 5 leaves 0, taking -3 leaves
// 5.
void CorridorLevelController::TakeFromBox(double amount) {
    boxAmount_ = std::max(0.0, boxAmount_ - std::max(0.0, amount));
}

// Takes an existing "Workers" child before making one. The name must match the one in
// SetActiveMine, which finds the group by it to show or hide the diggers.
GameObject& CorridorLevelController::WorkerGroup() {
    if (!workerGroup_) {
        GameObject* group = GetGameObject().FindChild("Workers");
        if (!group) group = GetWorld().CreateObject("Workers", &GetGameObject());
        workerGroup_ = group;
    }
    return *workerGroup_;
}

float CorridorLevelController::CorridorLength() const {
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    if (heldLength_) return *heldLength_;
#endif
    // A mined length of 30 adds 3 to the starting length.
    return SCENE_CONST::corridorStartLength + static_cast<float>(model_->GetFullLengthMined()) * 0.1f;
}

#ifdef DEEPVEIN_DEVELOPER_TOOLS
void CorridorLevelController::HoldCrew() {
    // Only the first call fixes the length; from then on OnLevelRaised returns without syncing the
    // crew.
    if (!heldLength_) heldLength_ = CorridorLength();
}
#endif

void CorridorLevelController::OnLevelRaised() {
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    if (heldLength_) return;
#endif
    SyncWorkers();
}

void CorridorLevelController::SyncWorkers() {
    // At least one digger, even when the stat gives 0. The crew only grows here: a lower count
    // removes no one.
    const int wanted = std::max(1, model_->NumberOfWorkersStat().Value());
    const size_t before = crew_.Workers().size();
    while (static_cast<int>(crew_.Workers().size()) < wanted) {
        GameObject* object = GetWorld().CreateObject("CorridorWorker", &WorkerGroup());
        auto* worker = object->AddComponent<CorridorWorkerController>();
        worker->Bind(*this, model_->AddWorkerModel());
        crew_.Workers().push_back(worker);
    }
    const int n = static_cast<int>(crew_.Workers().size());
    // Old diggers are laid out again along with the new, since spread and drawing order depend on
    // n.
    for (int i = 0; i < n; ++i) {
        CorridorWorkerController* worker = crew_.Workers()[i].Get();
        if (!worker) continue;
        const float side = i % 2 == 1 ? 2.f : -2.f;
        // The integer division pairs the diggers around the middle: of three, i 0 gets offset 0, i
        // 1 gets +2/3 and i 2 gets -2/3 of kWorkerSpreadX.
        worker->SetCorridorDeltaX(side * kWorkerSpreadX * static_cast<float>((i + 1) / 2) / n);
        worker->SetDelayTime(workerDelayTime_ + kWorkerDelaySeconds * i);
        worker->SetCorridorLength(CorridorLength());
        // The first digger draws in front, above the box.
        worker->SetSortingOrder(CorridorController::ShaftSortingOrder(Tier()) + 1 + (n - i));
        const float shade = i == 0 ? 1.f : kBackWorkerShade;
        worker->SetTint({shade, shade, shade, 1.f});
    }
    // Diggers added while a manager runs the shaft join at once.
    crew_.JoinFrom(before, model_->IsManagerActive(), &CorridorWorkerController::StartMining);
}

void CorridorLevelController::CheckStartWork() {
    crew_.CheckStart();
}

void CorridorLevelController::OnWorkerComplete(CorridorWorkerController& worker, double cash) {
    // Added before the event, so listeners that read the box find this trip's ore in it.
    boxAmount_ += cash;
    OnBoxFilled.Invoke();
    crew_.AfterTrip(worker, model_->IsManagerActive(), &CorridorWorkerController::StartMining);
}

void CorridorLevelController::SetManagerActive(bool active) {
    // Switching off starts or stops no digger here; OnWorkerComplete reads the model's state at
    // the end of each trip.
    model_->SetManagerActive(active);
    if (active) crew_.StartIdle();
}

}  // namespace dv
