/*
 * Plays a digger's round trip as one coroutine: out to the rock, dig, back with the bag, then
 * report to the shaft. A tap only marks the digger and asks the shaft; the trip itself begins
 * through StartWithDelay or StartMining. Home is the x taken in Bind plus an offset from the
 * layout, and the model is asked again at each leg, so an upgrade in mid-trip counts from the next
 * leg on.
 */
#include "mine/stations/CorridorWorkerController.h"

#include "data/names/Animation.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "mine/characters/WorkerLooks.h"
#include "mine/stations/CorridorLevelController.h"
#include "model/CorridorBonusContainer.h"
#include "model/CorridorModel.h"
#include "model/CorridorWorkerModel.h"

namespace dv {

void CorridorWorkerController::Bind(CorridorLevelController& level, CorridorWorkerModel& model) {
    level_ = &level;
    model_ = &model;
    // Taken before any layout offset is added; HomeX() adds the offset to this value, so an
    // already shifted digger would count it twice.
    originalX_ = GetTransform().LocalPosition().x;
    Dress(GetGameObject(), kRig, 0);
    // A finger-sized box around the body: the pose's own outline swings with the tool.
    SetHitBox(LocalRect{-0.45f, 0.f, 0.9f, 1.6f});
    // Between trips a digger waits by the box, looking at the rock.
    WorkerLooks::WearActiveCard(*this, ManagerArea::Corridor, [this](int card) { ApplySkin(card); });
    FaceRight(true);
    PlayLoop(ANIMATION::IDLE);
}

void CorridorWorkerController::ApplySkin(int k) {
    const std::string_view dig = WorkerLooks::DigAnimation(k);
    const bool changed = WearSkin(WorkerLooks::Skin(k));
    // Compared before the field is overwritten below; the tool can change even when the skin does
    // not.
    const bool newTool = dig != digAnimation_;
    digAnimation_ = dig;
    // The new skin starts from the set-up pose; a digger at the rock takes up its new tool at once.
    if (state_ == CorridorWorkerState::WorkingOnStones && (changed || newTool)) PlayLoop(digAnimation_);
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
    // Only in an idle shaft, so a tap during a cycle does not overwrite the state of a walking or
    // digging digger. The mark lasts through the start delay, until Trip sets the first walking
    // state.
    if (!level->IsWorking()) state_ = CorridorWorkerState::Clicked;
    level->CheckStartWork();
}

void CorridorWorkerController::StartWithDelay() {
    // Set here rather than in Trip, so the digger already counts as busy while it waits out its
    // delay.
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
    FaceRight(true);
    PlayThenLoop(ANIMATION::T_IDLE_WALK, ANIMATION::WALK);
    // The extra serves as both time and distance: with a length of 3 and a one-way time of 3 s,
    // the digger covers 3.7 units in 3.7 s.
    const double walkOut = model_->SecondsOneWayStat().Value() + kWalkExtraSeconds;
    Vector3 p = GetTransform().LocalPosition();
    co_await scheduler.LocalMove(
        self, {HomeX() + corridorLength_ + static_cast<float>(kWalkExtraSeconds), p.y, p.z}, walkOut);

    state_ = CorridorWorkerState::WorkingOnStones;
    PlayThenLoop(ANIMATION::T_WALK_DIG, digAnimation_);
    // A mining skill makes the digging look as much faster as it is.
    const double gain = model_->Corridor().BonusContainer().TotalGainPerSecondFactor();
    // Changes the look only; the digging time comes from the model on the next line.
    SetAnimationSpeed(gain > 1 ? static_cast<float>(gain) : 1.f);
    co_await WaitSeconds(model_->SecondsTillCapacityReachedStat().Value());

    state_ = CorridorWorkerState::WalkingFromStonesToStorage;
    FaceRight(false);
    // Without this reset the walk back would play at the digging speed.
    SetAnimationSpeed(1);
    PlayLoop(ANIMATION::WALK_BAG);
    if (CorridorLevelController* level = level_.Get()) level->OnDiggerTurn.Invoke();
    const double walkBack = model_->SecondsOneWayStat().Value() + kWalkExtraSeconds;
    // HomeX() is read now, so an offset set during the trip is where the digger ends up.
    co_await scheduler.LocalMove(self, {HomeX(), p.y, p.z}, walkBack);

    // Cleared before the shaft is told: a new trip started from that call sets the flag again, and
    // clearing it afterwards would wipe that.
    inAnimation_ = false;
    state_ = CorridorWorkerState::Idle;
    FaceRight(true);
    PlayThenLoop(ANIMATION::T_BAG_IDLE, ANIMATION::IDLE);
    if (CorridorLevelController* level = level_.Get())
        level->OnWorkerComplete(*this, model_->CapacityStat().Value());
}

}  // namespace dv
