/*
 * Ties the common manager slot to the ground station. Records come from the mine passed in, while
 * the managed flag and the skill bonus live with the station, which is reached through a handle.
 * Once that handle is empty, the setters do nothing.
 */
#include "mine/managers/GroundManagerController.h"

#include "data/MineSavegame.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/stations/GroundController.h"
#include "model/GroundModel.h"

namespace dv {

GroundManagerController& GroundManagerController::Create(GameObject& parent, GroundController& station,
                                                         float x, float y, int characterOrder, int uiOrder) {
    GameObject* object = parent.GetWorld().CreateObject("Manager", &parent);
    object->GetTransform().SetLocalPosition({x, y});
    auto* slot = object->AddComponent<GroundManagerController>();
    // Set before Build, so the overrides can already reach the station while the slot is being
    // built.
    slot->station_ = &station;
    slot->Build(characterOrder, uiOrder);
    return *slot;
}

ManagerSavegame* GroundManagerController::AssignedSavegame(MineSavegame& mine) const {
    return mine.GroundManagerSavegame();
}

OrderedMap<int, ManagerSavegame>& GroundManagerController::HiredSavegames(MineSavegame& mine) const {
    return mine.GroundManagerDictionary;
}

// Reads the model's flag instead of keeping a copy in the slot, so the two cannot drift apart.
bool GroundManagerController::IsStationManaged() const {
    const GroundController* station = station_.Get();
    return station && station->Model().IsManagerActive();
}

void GroundManagerController::SetStationManaged(bool managed) {
    if (GroundController* station = station_.Get()) station->SetManagerActive(managed);
}

// Only the bonus is set here; whether the station is managed is switched separately through
// SetStationManaged.
void GroundManagerController::OnActiveManager(int effectID, int managerID) {
    if (GroundController* station = station_.Get()) station->Model().SetBonusContainer(effectID, managerID);
}

void GroundManagerController::OnDeactiveManager() {
    if (GroundController* station = station_.Get()) station->Model().ResetBonusContainer();
}

}  // namespace dv
