/*
 * Drives one worker through a round trip in its shaft: walk to the stones, work until the capacity
 * is reached, walk home, report the load to the level. Trip is a coroutine on the scheduler, and
 * state_ names its present leg. StartWithDelay and StartMining set inAnimation_ before scheduling
 * it; neither tests the flag, so the caller must not start a worker that is already out.
 */
#include "mine/CorridorWorkerController.h"

#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "mine/CorridorLevelController.h"
#include "model/CorridorWorkerModel.h"

namespace dv {

void CorridorWorkerController::Bind(CorridorLevelController& level, CorridorWorkerModel& model) {
    level_ = &level;
    model_ = &model;
    originalX_ = GetTransform().LocalPosition().x;
}

void CorridorWorkerController::Start() {
    if (!inAnimation_) SetCorridorDeltaX(corridorDeltaX_);
}

void CorridorWorkerController::SetCorridorDeltaX(float dx) {
    corridorDeltaX_ = dx;
    if (inAnimation_) return;  // the walk back ends at the new home
    Vector3 p = GetTransform().LocalPosition();
    p.x = HomeX();
    GetTransform().SetLocalPosition(p);
}

void CorridorWorkerController::OnTap() {
    CorridorLevelController* level = level_.Get();
    if (!level) return;
    if (!level->IsWorking()) state_ = CorridorWorkerState::Clicked;
    level->CheckStartWork();
}

void CorridorWorkerController::StartWithDelay() {
    inAnimation_ = true;
    Scheduler::Of(GetWorld()).Start(*this, Trip(delayTime_));
}

void CorridorWorkerController::StartMining() {
    inAnimation_ = true;
    Scheduler::Of(GetWorld()).Start(*this, Trip(0));
}

Routine CorridorWorkerController::Trip(double delay) {
    if (delay > 0) co_await WaitSeconds(delay);
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    GameObject& self = GetGameObject();

    state_ = CorridorWorkerState::WalkingFromStorageToStones;
    const double walkOut = model_->SecondsOneWayStat().Value() + kWalkExtraSeconds;
    Vector3 p = GetTransform().LocalPosition();
    co_await scheduler.LocalMove(
        self, {HomeX() + corridorLength_ + static_cast<float>(kWalkExtraSeconds), p.y, p.z}, walkOut);

    state_ = CorridorWorkerState::WorkingOnStones;
    co_await WaitSeconds(model_->SecondsTillCapacityReachedStat().Value());

    state_ = CorridorWorkerState::WalkingFromStonesToStorage;
    // The time is read anew and HomeX() evaluated again, so a speed or home changed during the
    // trip counts for the way back.
    const double walkBack = model_->SecondsOneWayStat().Value() + kWalkExtraSeconds;
    co_await scheduler.LocalMove(self, {HomeX(), p.y, p.z}, walkBack);

    // Cleared before the report, so the level finds this worker free and can start its next trip
    // from within OnWorkerComplete.
    inAnimation_ = false;
    state_ = CorridorWorkerState::Idle;
    if (CorridorLevelController* level = level_.Get())
        level->OnWorkerComplete(*this, model_->CapacityStat().Value());
}

}  // namespace dv
