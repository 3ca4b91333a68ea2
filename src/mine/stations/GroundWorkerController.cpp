/*
 * Plays a transporter's round trip as one coroutine: walk to the elevator house, reserve and load
 * ore, walk home, unload, report to the station. The reserved amount sets both the loading and
 * unloading times, and the carried load waits in the worker until the station collects it. The
 * station is checked after every wait, and the trip ends quietly if it is gone.
 */
#include "mine/stations/GroundWorkerController.h"

#include "effects/ProgressBarController.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "mine/stations/ElevatorController.h"
#include "mine/stations/GroundController.h"
#include "model/GroundWorkerModel.h"

namespace dv {

void GroundWorkerController::Bind(GroundController& station, GroundWorkerModel& model) {
    station_ = &station;
    model_ = &model;
    originalX_ = GetTransform().LocalPosition().x;
    Dress(GetGameObject(), kRig, 0);
    SetHitBox(LocalRect{-1.2f, 0.f, 1.7f, 1.6f});  // the body and the cart before it
    WorkerLooks::WearActiveCard(*this, ManagerArea::Ground, [this](int card) { ApplySkin(card); });
    PlayLoop(looks_.idle);
}

bool GroundWorkerController::Walking() const {
    return state_ == GroundWorkerState::WalkingToElevator || state_ == GroundWorkerState::WalkingToHouse;
}

void GroundWorkerController::ApplySkin(int k) {
    looks_ = WorkerLooks::TransporterAnimations(k);
    // A new skin starts from the set-up pose: take up the look of the moment again.
    if (WearSkin(WorkerLooks::Skin(k))) PlayLoop(Walking() ? looks_.walk : looks_.idle);
}

void GroundWorkerController::SetGroundDeltaX(float dx) {
    // Stored even during a trip; the walk home reads HomeX() when it starts and so ends at the new
    // place.
    groundDeltaX_ = dx;
    if (inAnimation_) return;
    Vector3 p = GetTransform().LocalPosition();
    p.x = HomeX();
    GetTransform().SetLocalPosition(p);
}

double GroundWorkerController::TakeCarried() {
    const double cash = carried_;
    // Emptied on reading, so the same load cannot be paid twice.
    carried_ = 0;
    return cash;
}

void GroundWorkerController::OnTap() {
    GroundController* station = station_.Get();
    if (!station) return;
    // A worker under way keeps its state, which Walking() and the station's loading check depend
    // on.
    if (!inAnimation_) state_ = GroundWorkerState::Clicked;
    station->CheckStartWork();
}

void GroundWorkerController::StartWithDelay() {
    inAnimation_ = true;
    Scheduler::Of(GetWorld()).Start(*this, Trip(delayTime_));
}

void GroundWorkerController::ShowProgress(double seconds) {
    if (auto* bar = GetGameObject().GetComponent<ProgressBarController>()) bar->Run(seconds);
}

void GroundWorkerController::StartMoving() {
    inAnimation_ = true;
    Scheduler::Of(GetWorld()).Start(*this, Trip(0));
}

Routine GroundWorkerController::Trip(double delay) {
    if (delay > 0) co_await WaitSeconds(delay);
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    GameObject& self = GetGameObject();
    const Vector3 p = GetTransform().LocalPosition();

    state_ = GroundWorkerState::WalkingToElevator;
    FaceRight(false);
    PlayLoop(looks_.walk);
    // Measured from the worker's own home, so the crew keeps its spacing at the elevator too.
    co_await scheduler.LocalMove(self, {HomeX() - kWalkDistance, p.y, p.z},
                                 model_->SecondsOneWayStat().Value());
    if (!station_) co_return;

    state_ = GroundWorkerState::Loading;
    PlayLoop(looks_.idle);
    ElevatorController* house = station_->House();
    // Reserved before the wait, so two transporters never load the same ore. With 50 loadable and
    // a capacity of 40, the first gets 40 and the second 10, which takes 0.5 s at 20 per second.
    extraction_ = house ? house->ReserveFromHouse(model_->CapacityStat().Value()) : 0.0;
    const double loading = extraction_ / model_->LoadingPerSecondStat().Value();
    loadingSeconds_ = loading;
    ShowProgress(loading);
    // With nothing reserved there is no wait, but the worker still walks home and reports an empty
    // trip.
    if (loading > 0) co_await WaitSeconds(loading);
    if (!station_) co_return;

    state_ = GroundWorkerState::WalkingToHouse;
    FaceRight(true);
    PlayLoop(looks_.walk);
    // Only now does the ore leave the house; during loading it was reserved but still counted as
    // present.
    if ((house = station_->House())) house->TakeReservedFromHouse(extraction_);
    carried_ += extraction_;
    co_await scheduler.LocalMove(self, {HomeX(), p.y, p.z}, model_->SecondsOneWayStat().Value());
    if (!station_) co_return;

    state_ = GroundWorkerState::Unloading;
    PlayLoop(looks_.idle);
    const double unloading = extraction_ / model_->LoadingPerSecondStat().Value();
    ShowProgress(unloading);
    if (unloading > 0) co_await WaitSeconds(unloading);
    if (!station_) co_return;

    // Cleared before the report, because the station may send this worker out again from within
    // that call, and the new trip needs the flag to stay set.
    inAnimation_ = false;
    state_ = GroundWorkerState::Waiting;
    FaceRight(false);
    station_->OnWorkerComplete(*this);
}

}  // namespace dv
