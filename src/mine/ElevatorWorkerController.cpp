/*
 * Runs the elevator cabin as one coroutine: down stop by stop, up again, unload, and once more
 * while a manager is active. carried_ holds the load across the waits, and the model's CurrentTier
 * counts the stops reached, from which the drive to the top is timed. Station and shaft can go
 * away during a wait, so station_ is tested after each one and the box is looked up afresh before
 * ore leaves it.
 */
#include "mine/ElevatorWorkerController.h"

#include <algorithm>

#include "data/names/Scene.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "mine/CorridorController.h"
#include "mine/CorridorLevelController.h"
#include "mine/ElevatorController.h"
#include "model/ElevatorModel.h"

namespace dv {

void ElevatorWorkerController::Bind(ElevatorController& station) {
    station_ = &station;
    originalY_ = GetTransform().LocalPosition().y;
}

float ElevatorWorkerController::StopY(int tier) const {
    // Tier 1 lies firstCorridorDistance below the rest height; tier 3 lies two
    // eachCorridorDistance steps further down.
    return originalY_ - SCENE_CONST::firstCorridorDistance -
           SCENE_CONST::eachCorridorDistance * static_cast<float>(tier - 1);
}

void ElevatorWorkerController::CheckStartWork() {
    if (inAnimation_ || !station_) return;
    inAnimation_ = true;
    Scheduler::Of(GetWorld()).Start(*this, Run());
}

Routine ElevatorWorkerController::Run() {
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    GameObject& cabin = GetGameObject();
    const Vector3 rest = GetTransform().LocalPosition();

    // A manager keeps runs going back to back; once it leaves, the run in
    // progress is the last.
    do {
        ElevatorModel& model = station_->Model();
        model.CurrentTier = 0;
        while (true) {
            // Counted again at each stop, so a shaft bought while the cabin is under way is still
            // visited.
            CorridorController* column = station_->Column();
            const int bought = column ? column->NumberActiveCorridor() : 0;
            if (model.CurrentTier >= bought) break;
            ++model.CurrentTier;
            co_await scheduler.LocalMove(cabin, {rest.x, StopY(model.CurrentTier), rest.z},
                                         1.0 / model.SpeedStat().Value());
            if (!station_) co_return;

            // A capacity skill that ends mid-run can leave the cabin over its new
            // capacity: it then takes nothing rather than pushing ore back.
            CorridorLevelController* shaft = column ? column->Shaft(model.CurrentTier) : nullptr;
            const double room = std::max(0.0, model.CapacityStat().Value() - carried_);
            // With capacity 100, 70 aboard and 50 in the box, take is 30; at 10 per second the
            // stop lasts 3 seconds and the full cabin turns back.
            const double take = shaft ? std::min(room, shaft->BoxAmount()) : 0.0;
            const double duration = take / model.LoadingPerSecondStat().Value();
            if (duration > 0) co_await WaitSeconds(duration);
            if (!station_) co_return;

            carried_ += take;
            if (CorridorLevelController* still =
                    station_->Column() ? station_->Column()->Shaft(model.CurrentTier) : nullptr)
                still->TakeFromBox(take);
            if (carried_ >= model.CapacityStat().Value()) break;
        }

        co_await scheduler.LocalMove(cabin, {rest.x, originalY_, rest.z},
                                     model.SecondsToDriveFromCurrentCorridorToTop());
        if (!station_) co_return;
        const double unload = carried_ / model.LoadingPerSecondStat().Value();
        if (unload > 0) co_await WaitSeconds(unload);
        if (!station_) co_return;

        const double delivered = carried_;
        // Emptied before the hand-over, so code run by CompleteCollect finds no load in the cabin.
        carried_ = 0;
        station_->CompleteCollect(delivered);
    } while (station_ && station_->Model().IsManagerActive());
    inAnimation_ = false;
}

}  // namespace dv
