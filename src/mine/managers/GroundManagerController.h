#pragma once

#include "engine/Handle.h"
#include "mine/managers/BaseManagerController.h"

namespace dv {

class GroundController;

// The manager slot of the warehouse.
class GroundManagerController final : public BaseManagerController {
public:
    // A slot named "Manager" under `parent`, its feet at (x, y).
    static GroundManagerController& Create(GameObject& parent, GroundController& station, float x, float y,
                                           int characterOrder, int uiOrder);

    ManagerArea GetManagerArea() const override { return ManagerArea::Ground; }

protected:
    ManagerSavegame* AssignedSavegame(MineSavegame& mine) const override;
    OrderedMap<int, ManagerSavegame>& HiredSavegames(MineSavegame& mine) const override;
    bool IsStationManaged() const override;
    void SetStationManaged(bool managed) override;
    void OnActiveManager(int effectID, int managerID) override;
    void OnDeactiveManager() override;

private:
    Handle<GroundController> station_;
};

}  // namespace dv
