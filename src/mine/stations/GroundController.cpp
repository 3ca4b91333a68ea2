/*
 * Runs the transporter crew and turns each finished trip into cash. SyncWorkers creates and
 * arranges the workers; each worker reports back through OnWorkerComplete, which pays through the
 * sink and then lets the crew decide on the next trip.
 */
#include "mine/stations/GroundController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/stations/GroundWorkerController.h"
#include "model/GroundModel.h"

namespace dv {

void GroundController::Init(GroundModel& model, ElevatorController& house, WarehouseSink sink) {
    model_ = &model;
    house_ = &house;
    sink_ = std::move(sink);
    // Comes last, as it reads the model and may set new workers moving.
    SyncWorkers();
}

void GroundController::SyncWorkers() {
    // At least one transporter, even if the model says 0; a lower count later removes nobody.
    const int wanted = std::max(1, model_->NumberOfWorkersStat().Value());
    const size_t before = crew_.Workers().size();
    while (static_cast<int>(crew_.Workers().size()) < wanted) {
        GameObject* object = GetWorld().CreateObject("GroundWorker", &GetGameObject());
        auto* worker = object->AddComponent<GroundWorkerController>();
        worker->Bind(*this, model_->AddWorkerModel());
        crew_.Workers().push_back(worker);
    }
    const int n = static_cast<int>(crew_.Workers().size());
    for (int i = 0; i < n; ++i) {
        GroundWorkerController* worker = crew_.Workers()[i].Get();
        if (!worker) continue;
        const float side = i % 2 == 1 ? 2.f : -2.f;
        // The first stands in the middle and the rest alternate right and left: three workers get
        // 0, +0.2 and -0.2. The offset never exceeds kWorkerSpreadX.
        worker->SetGroundDeltaX(side * kWorkerSpreadX * static_cast<float>((i + 1) / 2) / n);
        worker->SetDelayTime(kWorkerDelaySeconds * i);
        worker->SetSortingOrder(kWorkerSortingOrder + (n - i));
    }
    crew_.JoinFrom(before, model_->IsManagerActive(), &GroundWorkerController::StartMoving);
}

void GroundController::CheckStartWork() {
    crew_.CheckStart();
}

bool GroundController::AnyWorkerLoading() const {
    return std::any_of(crew_.Workers().begin(), crew_.Workers().end(), [](const auto& handle) {
        return handle && handle->State() == GroundWorkerState::Loading;
    });
}

void GroundController::OnWorkerComplete(GroundWorkerController& worker) {
    const double cash = worker.TakeCarried();
    if (cash > 0) {
        // Called without a test, unlike the other two sink functions, so it must be set. A load of
        // 100 at factor 1.5 is announced as 100 and 1.5, and paid as 150.
        const double boost = sink_.totalBoostFactor();
        OnDelivery.Invoke(worker, cash, boost);
        if (sink_.addCash) sink_.addCash(cash * boost);
    }
    // An empty trip still counts as a visit: the idle clock restarts.
    if (sink_.stampDelivery) sink_.stampDelivery();

    crew_.AfterTrip(worker, model_->IsManagerActive(), &GroundWorkerController::StartMoving);
}

void GroundController::SetManagerActive(bool active) {
    model_->SetManagerActive(active);
    if (active) crew_.StartIdle();
}

}  // namespace dv
