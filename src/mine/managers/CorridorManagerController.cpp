/*
 * Connects the shared manager slot to one mine shaft, turning the base class's queries and orders
 * into calls on the shaft's level controller, its model and the saved mine. The shaft is held by
 * handle and looked up on each call, so once it is gone the reads fall back to tier 0 or unmanaged
 * and the writes do nothing.
 */
#include "mine/managers/CorridorManagerController.h"

#include "data/MineSavegame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/stations/CorridorLevelController.h"
#include "model/CorridorModel.h"

namespace dv {

CorridorManagerController& CorridorManagerController::Create(GameObject& parent,
                                                             CorridorLevelController& station, float x,
                                                             float y, int characterOrder, int uiOrder) {
    GameObject* object = parent.GetWorld().CreateObject("Manager", &parent);
    object->GetTransform().SetLocalPosition({x, y});
    auto* slot = object->AddComponent<CorridorManagerController>();
    // Set before Build, so whatever Build asks of the overrides reaches the shaft instead of the
    // fallbacks.
    slot->station_ = &station;
    // The button on the tunnel side: the screen's edge has the camera buttons.
    slot->Build(characterOrder, uiOrder, true);
    return *slot;
}

int CorridorManagerController::Tier() const {
    const CorridorLevelController* station = station_.Get();
    return station ? station->Tier() : 0;
}

ManagerSavegame* CorridorManagerController::AssignedSavegame(MineSavegame& mine) const {
    // The hint is a mutable member so that this const lookup can pass it along from frame to
    // frame.
    return mine.GetCorridorSavegame(Tier(), savegameHint_);
}

OrderedMap<int, ManagerSavegame>& CorridorManagerController::HiredSavegames(MineSavegame& mine) const {
    return mine.CorridorManagerDictionary;
}

bool CorridorManagerController::IsStationManaged() const {
    const CorridorLevelController* station = station_.Get();
    return station && station->Model().IsManagerActive();
}

void CorridorManagerController::SetStationManaged(bool managed) {
    if (CorridorLevelController* station = station_.Get()) station->SetManagerActive(managed);
}

void CorridorManagerController::OnActiveManager(int effectID, int managerID) {
    if (CorridorLevelController* station = station_.Get())
        station->Model().SetBonusContainer(effectID, managerID);
}

void CorridorManagerController::OnDeactiveManager() {
    if (CorridorLevelController* station = station_.Get()) station->Model().ResetBonusContainer();
}

}  // namespace dv
