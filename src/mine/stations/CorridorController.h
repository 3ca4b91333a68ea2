#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "mine/stations/CorridorLevelController.h"

namespace dv {

class CorridorModel;

// The column of mine shafts, tier 1 at the top.
class CorridorController : public Behaviour {
public:
    // Local height of shaft `tier` (1-based) under the column.
    static float ShaftY(int tier);
    // Drawing order of shaft `tier`: higher shafts draw above lower ones.
    static int ShaftSortingOrder(int tier) { return 50 - (tier - 1); }

    // Appends the next shaft below the last one.
    CorridorLevelController& CreateCorridorLevel(CorridorModel& model, double workerDelayTime = 0);

    const std::vector<Handle<CorridorLevelController>>& Shafts() const { return shafts_; }
    // The shaft of `tier`, or null.
    CorridorLevelController* Shaft(int tier) const;
    // Shafts the player has bought; the elevator turns back at the last of them.
    int NumberActiveCorridor() const;

private:
    std::vector<Handle<CorridorLevelController>> shafts_;
};

}  // namespace dv
