/*
 * Keeps the warehouse's crew of workers and turns their loads into cash. SyncWorkers grows the
 * crew to the model's count and CheckStartWork sends the idle ones out; OnWorkerComplete then pays
 * the load through the sink. isWorking_ spans a whole round: with a manager one trip follows the
 * other and it stays set, without one it clears when the last worker is back.
 */
#include "mine/GroundController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/GroundWorkerController.h"
#include "model/GroundModel.h"

namespace dv {

void GroundController::Init(GroundModel& model, ElevatorController& house, WarehouseSink sink) {
    model_ = &model;
    house_ = &house;
    sink_ = std::move(sink);
    SyncWorkers();
}

void GroundController::SyncWorkers() {
    // At least one worker exists even if the stat says 0, and a falling stat removes none.
    const int wanted = std::max(1, model_->NumberOfWorkersStat().Value());
    const size_t before = workers_.size();
    while (static_cast<int>(workers_.size()) < wanted) {
        GameObject* object = GetWorld().CreateObject("GroundWorker", &GetGameObject());
        auto* worker = object->AddComponent<GroundWorkerController>();
        worker->Bind(*this, model_->AddWorkerModel());
        workers_.push_back(worker);
    }
    const int n = static_cast<int>(workers_.size());
    for (int i = 0; i < n; ++i) {
        GroundWorkerController* worker = workers_[i].Get();
        if (!worker) continue;
        const float side = i % 2 == 1 ? 2.f : -2.f;
        // Integer division pairs the workers around the centre: for n = 4 the factors on
        // kWorkerSpreadX are 0, 0.5, -0.5 and 1.
        worker->SetGroundDeltaX(side * kWorkerSpreadX * static_cast<float>((i + 1) / 2) / n);
        worker->SetDelayTime(kWorkerDelaySeconds * i);
    }
    if (model_->IsManagerActive() && isWorking_)
        for (size_t i = before; i < workers_.size(); ++i)
            if (GroundWorkerController* worker = workers_[i].Get()) worker->StartMoving();
}

void GroundController::StartIdleWorkers() {
    for (const auto& handle : workers_)
        if (GroundWorkerController* worker = handle.Get(); worker && !worker->InAnimation())
            worker->StartWithDelay();
}

void GroundController::CheckStartWork() {
    if (isWorking_) return;
    isWorking_ = true;
    StartIdleWorkers();
}

bool GroundController::AnyWorkerLoading() const {
    return std::any_of(workers_.begin(), workers_.end(), [](const auto& handle) {
        return handle && handle->State() == GroundWorkerState::Loading;
    });
}

void GroundController::OnWorkerComplete(GroundWorkerController& worker) {
    const double cash = worker.TakeCarried();
    // A load of 20 at factor 2 pays 40. A sink that sets addCash must set totalBoostFactor too,
    // since that one is called untested.
    if (sink_.addCash && cash > 0) sink_.addCash(cash * sink_.totalBoostFactor());
    // An empty trip still counts as a visit: the idle clock restarts.
    if (sink_.stampDelivery) sink_.stampDelivery();

    if (model_->IsManagerActive()) {
        worker.StartMoving();
        isWorking_ = true;
        StartIdleWorkers();
        return;
    }
    // The reporting worker must have cleared its own InAnimation by now, or it would count as
    // still out.
    const bool anyOnTrip = std::any_of(workers_.begin(), workers_.end(),
                                       [](const auto& handle) { return handle && handle->InAnimation(); });
    if (!anyOnTrip) isWorking_ = false;
}

void GroundController::SetManagerActive(bool active) {
    model_->SetManagerActive(active);
    if (!active) return;
    isWorking_ = true;
    StartIdleWorkers();
}

}  // namespace dv
