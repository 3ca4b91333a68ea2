#pragma once

#include <functional>

#include "engine/CallbackList.h"
#include "mine/upgrades/UpgradeStation.h"
#include "shell/BaseController.h"

namespace dv {

// A station in play that the player levels up: a shaft, the elevator or the
// warehouse. Leveling never passes the station table's maximum and pays the
// super cash of every big level it passes.
class StationController : public BaseController, public IUpgradeStation {
public:
    void LevelUp(int levels) override;
    // Puts the station at `level` (within the table's range) without paying
    // for it: the model, the saved game and the workers follow.
    void SetLevel(int level);

    // Writes the station's new level into the saved game; the mine scene sets it.
    void SetLevelWriter(std::function<void(int)> writer) { writeLevel_ = std::move(writer); }

    // Run after the level changed, once the station has caught up with it.
    CallbackList<> OnLevelChanged;

    // How many levels one level-up of `asked` climbs. Plain play climbs what
    // was asked; tools linked into the game (the developer aids) may set
    // another rule for every station.
    using LevelStep = std::function<int(const IUpgradeStation::Model& station, int asked)>;
    static void SetLevelStep(LevelStep step);

protected:
    // The model's level changed: the station brings its workers up to the new count.
    virtual void OnLevelRaised() {}

private:
    std::function<void(int)> writeLevel_;
};

}  // namespace dv
