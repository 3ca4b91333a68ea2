/*
 * Ties the common manager slot to an elevator. The overrides hand the base class the mine's
 * elevator records and pass its decisions on to the station: the managed flag through the
 * controller, the skill bonus straight to the model. The station is held by handle and tested on
 * each use.
 */
#include "mine/managers/ElevatorManagerController.h"

#include "data/MineSavegame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/stations/ElevatorController.h"
#include "model/ElevatorModel.h"

namespace dv {

ElevatorManagerController& ElevatorManagerController::Create(GameObject& parent, ElevatorController& station,
                                                             float x, float y, int characterOrder,
                                                             int uiOrder) {
    GameObject* object = parent.GetWorld().CreateObject("Manager", &parent);
    object->GetTransform().SetLocalPosition({x, y});
    auto* slot = object->AddComponent<ElevatorManagerController>();
    slot->station_ = &station;
    // Build comes last, so the station is already in place for anything it asks of the overrides.
    slot->Build(characterOrder, uiOrder);
    return *slot;
}

ManagerSavegame* ElevatorManagerController::AssignedSavegame(MineSavegame& mine) const {
    return mine.ElevatorManagerSavegame();
}

OrderedMap<int, ManagerSavegame>& ElevatorManagerController::HiredSavegames(MineSavegame& mine) const {
    return mine.ElevatorManagerDictionary;
}

// A slot whose station is gone counts as unmanaged.
bool ElevatorManagerController::IsStationManaged() const {
    const ElevatorController* station = station_.Get();
    return station && station->Model().IsManagerActive();
}

void ElevatorManagerController::SetStationManaged(bool managed) {
    if (ElevatorController* station = station_.Get()) station->SetManagerActive(managed);
}

void ElevatorManagerController::OnActiveManager(int effectID, int managerID) {
    if (ElevatorController* station = station_.Get()) station->Model().SetBonusContainer(effectID, managerID);
}

// Undoes OnActiveManager by resetting the model's bonus; the managed flag is not touched.
void ElevatorManagerController::OnDeactiveManager() {
    if (ElevatorController* station = station_.Get()) station->Model().ResetBonusContainer();
}

}  // namespace dv
