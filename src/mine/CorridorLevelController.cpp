/*
 * Runs one shaft: creates the diggers its model asks for, sends them out and collects what they
 * bring into the box. Init must come first, since the diggers and the manager state depend on
 * model_. isWorking_ marks a round in progress, set by CheckStartWork or a manager;
 * OnWorkerComplete clears it once nobody is out, or under a manager sends the diggers off again.
 */
#include "mine/CorridorLevelController.h"

#include <algorithm>

#include "data/names/Scene.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/CorridorWorkerController.h"
#include "model/CorridorModel.h"

namespace dv {

void CorridorLevelController::Init(CorridorModel& model, double workerDelayTime) {
    // The model is kept by address, so it must outlive this controller.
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

void CorridorLevelController::TakeFromBox(double amount) {
    // Clamped both ways: a negative amount takes nothing, and taking 8 from a box of 5 leaves 0.
    boxAmount_ = std::max(0.0, boxAmount_ - std::max(0.0, amount));
}

GameObject& CorridorLevelController::WorkerGroup() {
    if (!workerGroup_) {
        GameObject* group = GetGameObject().FindChild("Workers");
        if (!group) group = GetWorld().CreateObject("Workers", &GetGameObject());
        workerGroup_ = group;
    }
    return *workerGroup_;
}

float CorridorLevelController::CorridorLength() const {
    // Each unit mined adds 0.1 to the starting length, so 30 units add 3.
    return SCENE_CONST::corridorStartLength + static_cast<float>(model_->GetFullLengthMined()) * 0.1f;
}

void CorridorLevelController::SyncWorkers() {
    // There is at least one digger even when the stat is 0. The loop only adds, so a lower stat
    // removes nobody.
    const int wanted = std::max(1, model_->NumberOfWorkersStat().Value());
    // Remembered so that only the diggers added by this call are started at the end.
    const size_t before = workers_.size();
    while (static_cast<int>(workers_.size()) < wanted) {
        GameObject* object = GetWorld().CreateObject("CorridorWorker", &WorkerGroup());
        auto* worker = object->AddComponent<CorridorWorkerController>();
        worker->Bind(*this, model_->AddWorkerModel());
        workers_.push_back(worker);
    }
    const int n = static_cast<int>(workers_.size());
    for (int i = 0; i < n; ++i) {
        CorridorWorkerController* worker = workers_[i].Get();
        if (!worker) continue;
        const float side = i % 2 == 1 ? 2.f : -2.f;
        // The integer division gives 0, 1, 1, 2 and so on, placing diggers in pairs around the
        // middle: with three of them the offsets are 0, +2/3 and -2/3 of kWorkerSpreadX.
        worker->SetCorridorDeltaX(side * kWorkerSpreadX * static_cast<float>((i + 1) / 2) / n);
        // Each digger waits kWorkerDelaySeconds longer than the one before, so they do not set off
        // together.
        worker->SetDelayTime(workerDelayTime_ + kWorkerDelaySeconds * i);
        worker->SetCorridorLength(CorridorLength());
    }
    // Diggers added while a manager runs the shaft join at once.
    if (model_->IsManagerActive() && isWorking_)
        for (size_t i = before; i < workers_.size(); ++i)
            if (CorridorWorkerController* worker = workers_[i].Get()) worker->StartMining();
}

void CorridorLevelController::StartIdleWorkers() {
    // Diggers already on a trip are skipped, so calling this in the middle of a round restarts
    // nobody.
    for (const auto& handle : workers_)
        if (CorridorWorkerController* worker = handle.Get(); worker && !worker->InAnimation())
            worker->StartWithDelay();
}

void CorridorLevelController::CheckStartWork() {
    if (isWorking_) return;
    isWorking_ = true;
    StartIdleWorkers();
}

void CorridorLevelController::OnWorkerComplete(CorridorWorkerController& worker, double cash) {
    // Added before the event, so listeners already see the new amount.
    boxAmount_ += cash;
    OnBoxFilled.Invoke();
    if (model_->IsManagerActive()) {
        // Every digger not on a trip goes, whoever finished: a shaft under a
        // manager never waits for one particular digger.
        worker.StartMining();
        isWorking_ = true;
        StartIdleWorkers();
        return;
    }
    const bool anyOnTrip = std::any_of(workers_.begin(), workers_.end(),
                                       [](const auto& handle) { return handle && handle->InAnimation(); });
    // Once nobody is out the round is over, and CheckStartWork can begin the next.
    if (!anyOnTrip) isWorking_ = false;
}

void CorridorLevelController::SetManagerActive(bool active) {
    model_->SetManagerActive(active);
    // Switching the manager off stops no digger: trips under way finish, and OnWorkerComplete then
    // lets the round end.
    if (!active) return;
    isWorking_ = true;
    StartIdleWorkers();
}

}  // namespace dv
