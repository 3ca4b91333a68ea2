#pragma once

#include "engine/Handle.h"
#include "mine/managers/BaseManagerController.h"

namespace dv {

class ElevatorController;

// The manager slot of the elevator.
class ElevatorManagerController final : public BaseManagerController {
public:
    // A slot named "Manager" under `parent`, its feet at (x, y).
    static ElevatorManagerController& Create(GameObject& parent, ElevatorController& station, float x,
                                             float y, int characterOrder, int uiOrder);

    ManagerArea GetManagerArea() const override { return ManagerArea::Elevator; }

protected:
    ManagerSavegame* AssignedSavegame(MineSavegame& mine) const override;
    OrderedMap<int, ManagerSavegame>& HiredSavegames(MineSavegame& mine) const override;
    bool IsStationManaged() const override;
    void SetStationManaged(bool managed) override;
    void OnActiveManager(int effectID, int managerID) override;
    void OnDeactiveManager() override;

private:
    Handle<ElevatorController> station_;
};

}  // namespace dv
