#include "mine/stations/CabinLook.h"

#include <algorithm>
#include <string>

#include "data/names/DataResources.h"
#include "effects/ProgressBarController.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "mine/MineLayout.h"
#include "mine/stations/ElevatorController.h"
#include "mine/stations/ElevatorWorkerController.h"
#include "mine/stations/StationStages.h"
#include "model/ElevatorModel.h"

namespace dv {

namespace IMG = DATA_RESOURCES::IMAGE;
using MineLayout::AddSprite;

namespace {
// Within the 140 x 170 px cabin (its centre is the origin): the heap lies
// 62 px below the top, the operator stands on the floor beside it.
constexpr float kHeapY = 0.85f - 0.62f - 0.45f;
constexpr float kOperatorX = 0.28f;
constexpr float kOperatorY = -0.74f;
constexpr float kCabinTop = 0.85f;
constexpr float kLoadY = kCabinTop + 0.3f;
constexpr float kBarAboveLoad = 0.45f;
// The legendary cabin wears a crown on its roof: its load sits above it.
constexpr float kLegendaryLoadY = kLoadY + 0.2f;
constexpr int kLegendarySkin = 9;
constexpr float kCableHeight = 3.3f;  // the cable picture's length at scale 1
constexpr float kRiseUnits = 3.f;
constexpr double kRiseSeconds = 1.0;
}  // namespace

CabinLook& CabinLook::Dress(ElevatorWorkerController& cabin, std::string_view mineName, CoinType coin,
                            int sortingOrder, float cableTopY) {
    GameObject& object = cabin.GetGameObject();
    auto* look = object.AddComponent<CabinLook>();
    look->cabin_ = &cabin;
    look->cableTopY_ = cableTopY;
    const int o = sortingOrder;
    look->back_ = AddSprite(object, "ElevatorBgBack", IMG::GAMEPLAY_ELEVATOR_BACK[0], 0, 0, o - 3)
                      .GetComponent<SpriteRenderer>();
    look->heaps_ = IMG::GAMEPLAY_ELEVATOR_RESOURCE(mineName);
    GameObject& heap = AddSprite(object, "ResourceBg", look->heaps_[0], 0, kHeapY, o - 2);
    look->heapSprite_ = heap.GetComponent<SpriteRenderer>();
    heap.SetActive(false);
    if (GameObject* operatorObject = object.FindChild("Operator")) {
        operatorObject->GetTransform().SetLocalPosition({kOperatorX, kOperatorY});
        cabin.SetSortingOrder(o - 1);
    }
    look->front_ = AddSprite(object, "ElevatorBg", IMG::GAMEPLAY_ELEVATOR_FRONT[0], 0, 0, o)
                       .GetComponent<SpriteRenderer>();
    GameObject& rising = AddSprite(object, "ResourceToElevator",
                                   IMG::GAMEPLAY_ELEVATOR_EFFECT_RESOURCE(mineName), 0, 0, o - 2);
    rising.SetActive(false);
    look->risingOre_ = &rising;
    // The load rides on the cabin's roof, and the time its loading takes fills a bar above it.
    look->load_ = AmountPlate(object, "CarriedAmount", coin, 0, kLoadY, o + 4);
    ProgressBarController::Attach(object, {0, kLoadY + kBarAboveLoad}, o + 6);

    // The cable hangs from the head to the cabin's roof, drawn behind the head's front.
    if (GameObject* station = object.Parent()) {
        GameObject& cable = AddSprite(*station, "Cable", "Images/Gameplay/Elevator/cable",
                                      object.GetTransform().LocalPosition().x, cableTopY, o - 4);
        cable.GetComponent<SpriteRenderer>()->SetPivot({0.5f, 1.f});
        look->cable_ = &cable;
    }
    look->LateUpdate();
    return *look;
}

void CabinLook::ShowHeap(int heap) {
    if (heap == heap_) return;
    heap_ = heap;
    heapSprite_->GetGameObject().SetActive(heap != StationStages::kNoHeap);
    if (heap != StationStages::kNoHeap) heapSprite_->SetSprite(heaps_[static_cast<size_t>(heap)]);
}

void CabinLook::LateUpdate() {
    ElevatorWorkerController* cabin = cabin_.Get();
    if (!cabin) return;
    if (cabin->SkinIndex() != skin_) {
        skin_ = cabin->SkinIndex();
        front_->SetSprite(std::string(IMG::GAMEPLAY_ELEVATOR_FRONT[static_cast<size_t>(skin_)]));
        back_->SetSprite(std::string(IMG::GAMEPLAY_ELEVATOR_BACK[static_cast<size_t>(skin_)]));
        load_.MoveTo(0, skin_ == kLegendarySkin ? kLegendaryLoadY : kLoadY);
    }

    // Stat values are recomputed on every read: look at the capacity only when the load changed.
    const double carried = cabin->Carried();
    if (carried != carried_) {
        carried_ = carried;
        ElevatorController* station = cabin->Station();
        const double capacity = station ? station->Model().CapacityStat().Value() : 0.0;
        load_.Show(carried);
        ShowHeap(StationStages::HeapStage(carried, capacity));
    }

    const bool unloading = cabin->Phase() == ElevatorPhase::Unloading;
    if (unloading != unloading_) {
        unloading_ = unloading;
        rising_.Kill();
        GameObject& ore = *risingOre_;
        ore.GetTransform().SetLocalPosition({0, 0});
        const bool show = unloading && cabin->PhaseSeconds() > kRisingOreMinSeconds;
        ore.SetActive(show);
        if (show)
            rising_ = Scheduler::Of(GetWorld()).LocalMove(ore, {0, kRiseUnits, 0}, kRiseSeconds).SetLoops(-1);
    }

    if (GameObject* cable = cable_.Get()) {
        const float roof = cabin->GetTransform().LocalPosition().y + kCabinTop;
        cable->GetTransform().SetLocalScale({1.f, std::max(0.f, cableTopY_ - roof) / kCableHeight});
    }
}

double CabinLook::NextFrameNeeded(double) {
    return kNoFrameNeeded;
}

}  // namespace dv
