#pragma once

#include "data/SavegameData.h"

namespace dv::test {

// One mine with a shaft, the elevator and the warehouse at level 1, each with
// its manager (the warehouse's only with `warehouseManager`): it earns while
// nobody plays.
inline SavegameData ManagedMineSave(bool warehouseManager = true) {
    SavegameData save;
    save.Mines.resize(1);
    MineSavegame& mine = save.Mines[0];
    mine.CorridorLevel = {1};
    mine.ElevatorLevel = 1;
    mine.GroundLevel = 1;
    mine.CorridorManagerDictionary.Set(1, ManagerSavegame{10, "a", 1, 0});
    mine.CorridorCurrentManager.Set(1, 1);
    mine.ElevatorManagerDictionary.Set(1, ManagerSavegame{5, "b", 1, 0});
    mine.ElevatorCurrentManager = 1;
    if (warehouseManager) {
        mine.GroundManagerDictionary.Set(1, ManagerSavegame{0, "c", 1, 0});
        mine.GroundCurrentManager = 1;
    }
    return save;
}

}  // namespace dv::test
