#pragma once

#include "data/MineSavegame.h"
#include "engine/Handle.h"
#include "mine/managers/BaseManagerController.h"

namespace dv {

class CorridorLevelController;

// The manager slot of one mine shaft. Its assignment is the mine's shaft-manager entry for
// the shaft's tier.
class CorridorManagerController final : public BaseManagerController {
public:
    // A slot named "Manager" under `parent`, its feet at (x, y).
    static CorridorManagerController& Create(GameObject& parent, CorridorLevelController& station, float x,
                                             float y, int characterOrder, int uiOrder);

    ManagerArea GetManagerArea() const override { return ManagerArea::Corridor; }
    int Tier() const override;

protected:
    ManagerSavegame* AssignedSavegame(MineSavegame& mine) const override;
    OrderedMap<int, ManagerSavegame>& HiredSavegames(MineSavegame& mine) const override;
    bool IsStationManaged() const override;
    void SetStationManaged(bool managed) override;
    void OnActiveManager(int effectID, int managerID) override;
    void OnDeactiveManager() override;

private:
    Handle<CorridorLevelController> station_;
    // The slot reads its assignment every frame.
    mutable MineSavegame::CorridorSavegameHint savegameHint_;
};

}  // namespace dv
