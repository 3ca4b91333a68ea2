/*
 * Drives the cabin as one coroutine that repeats for as long as the station has a manager. Each
 * round visits the bought shafts from the top down, moves ore from their boxes into the carried
 * load, and hands that load to the station at the surface. Each step is announced through Enter,
 * which sets the phase, the wave and the progress bar. The station is checked again after every
 * wait, because it may be gone by then.
 */
#include "mine/stations/ElevatorWorkerController.h"

#include <algorithm>

#include "data/names/Animation.h"
#include "data/names/Scene.h"
#include "effects/ProgressBarController.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "mine/characters/WorkerLooks.h"
#include "mine/stations/CorridorController.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/stations/ElevatorController.h"
#include "model/ElevatorModel.h"

namespace dv {

void ElevatorWorkerController::Bind(ElevatorController& station) {
    station_ = &station;
    // The stops and the way back up are all measured from this height, so the cabin must stand at
    // the top when it is bound.
    originalY_ = GetTransform().LocalPosition().y;
    // The whole cabin takes the tap, not only the operator in it.
    SetHitBox(LocalRect{-0.7f, -0.85f, 1.4f, 1.7f});
    GameObject* holder = GetGameObject().FindChild("Operator");
    if (!holder) holder = GetWorld().CreateObject("Operator", &GetGameObject());
    if (!Skeleton()) holder->GetTransform().SetLocalScale({kOperatorScale, kOperatorScale});
    Dress(*holder, kRig, 0);
    WorkerLooks::WearActiveCard(*this, ManagerArea::Elevator, [this](int card) { ApplySkin(card); });
    PlayLoop(ANIMATION::IDLE);
}

void ElevatorWorkerController::ApplySkin(int k) {
    skinIndex_ = WorkerLooks::SkinIndex(k);
    if (WearSkin(WorkerLooks::Skin(skinIndex_))) PlayLoop(ANIMATION::IDLE);
}

void ElevatorWorkerController::Enter(ElevatorPhase phase, double seconds) {
    phase_ = phase;
    phaseSeconds_ = seconds;
    // A hand for every stop and for the unload, and the bar over the cabin fills with it.
    const bool timed = phase == ElevatorPhase::Loading || phase == ElevatorPhase::Unloading;
    if (timed) PlayThenLoop(ANIMATION::WAVE, ANIMATION::IDLE);
    if (auto* bar = GetGameObject().GetComponent<ProgressBarController>()) {
        if (timed)
            bar->Run(seconds);
        else
            bar->Stop();
    }
}

float ElevatorWorkerController::StopY(int tier) const {
    // Tiers count from 1: tier 1 lies one first distance below the rest height, tier 3 a further
    // two shaft distances down.
    return originalY_ - SCENE_CONST::firstCorridorDistance -
           SCENE_CONST::eachCorridorDistance * static_cast<float>(tier - 1);
}

void ElevatorWorkerController::CheckStartWork() {
    // This flag keeps it to one run at a time; a tap or a newly assigned manager during a run
    // changes nothing.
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
            CorridorController* column = station_->Column();
            // Counted again before each stop, so a shaft bought during the descent is still
            // visited. With none bought the cabin goes straight on to the way up and an empty
            // unload.
            const int bought = column ? column->NumberActiveCorridor() : 0;
            if (model.CurrentTier >= bought) break;
            ++model.CurrentTier;
            // Speed is in shafts per second: 0.5 gives 2 s for each leg, the longer or shorter
            // first one included.
            const double leg = 1.0 / model.SpeedStat().Value();
            Enter(ElevatorPhase::Down, leg);
            co_await scheduler.LocalMove(cabin, {rest.x, StopY(model.CurrentTier), rest.z}, leg);
            if (!station_) co_return;

            // A capacity skill that ends mid-run can leave the cabin over its new
            // capacity: it then takes nothing rather than pushing ore back.
            CorridorLevelController* shaft = column ? column->Shaft(model.CurrentTier) : nullptr;
            const double room = std::max(0.0, model.CapacityStat().Value() - carried_);
            // Fixed before the wait, so ore the diggers add meanwhile stays in the box. With
            // capacity 100, 70 on board and 50 in the box, it takes 30, which lasts 3 s at 10 per
            // second.
            const double take = shaft ? std::min(room, shaft->BoxAmount()) : 0.0;
            const double duration = take / model.LoadingPerSecondStat().Value();
            Enter(ElevatorPhase::Loading, duration);
            if (shaft && take > 0) shaft->OnElevatorCollect.Invoke(duration);
            if (duration > 0) co_await WaitSeconds(duration);
            if (!station_) co_return;

            carried_ += take;
            // The shaft is looked up afresh because it may have gone during the wait. The ore
            // leaves the box only now, so the box shows its full amount while loading runs.
            if (CorridorLevelController* still =
                    station_->Column() ? station_->Column()->Shaft(model.CurrentTier) : nullptr)
                still->TakeFromBox(take);
            // A full cabin turns back here, and the deeper shafts keep their ore for a later run.
            if (carried_ >= model.CapacityStat().Value()) break;
        }

        const double up = model.SecondsToDriveFromCurrentCorridorToTop();
        Enter(ElevatorPhase::Up, up);
        co_await scheduler.LocalMove(cabin, {rest.x, originalY_, rest.z}, up);
        if (!station_) co_return;
        const double unload = carried_ / model.LoadingPerSecondStat().Value();
        Enter(ElevatorPhase::Unloading, unload);
        if (unload > 0) co_await WaitSeconds(unload);
        if (!station_) co_return;

        const double delivered = carried_;
        // Emptied before the station is told, so whoever listens for the filled house already sees
        // an empty cabin.
        carried_ = 0;
        station_->CompleteCollect(delivered);
    } while (station_ && station_->Model().IsManagerActive());
    inAnimation_ = false;
    phase_ = ElevatorPhase::Idle;
}

}  // namespace dv
