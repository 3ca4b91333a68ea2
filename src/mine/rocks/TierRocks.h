#pragma once

#include <functional>
#include <map>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "shell/BaseController.h"

namespace dv {

class GameObject;
class MileStoneLockController;
class MineEffectController;
struct MineSavegame;

// The rocks of the shaft column. After every shaft whose tier has a rock wait in the tables (the 5th,
// 10th, …) a rock fills the next shaft's place until it is paid for, waited out and broken. All the
// rocks show as markers; the one lock sits on the pending rock. A rock counts as broken once the mine's
// saved shaft list reaches past it, so the break is saved the moment it is tapped.
//
// Scene paths, for scripts and the autoplay bot: the lock's buttons are
// "TierRocks/MileStoneLock/InitGroup/ButtonBreak" (pay, later break), ".../WaitGroup/ButtonWatchAd" and
// ".../WaitGroup/ButtonUseSuperCash"; the rock below shaft n is "TierRocks/TierMileStone<n>".
class TierRocks : public BaseController {
public:
    static constexpr int kMarkerOrder = 30;
    static constexpr int kLockOrder = 31;
    static constexpr int kEffectOrder = 80;
    // The break plays this long before the next shaft takes the rock's place.
    static constexpr double kOpenDelaySeconds = 0.5;
    static constexpr double kEffectSeconds = 1.5;

    // Local height, in the column, of the rock below shaft `shafts`: the place of the shaft it blocks.
    static float RockY(int shafts);

    // `openNextShaft` offers the shaft a broken rock made room for.
    void Build(int mineOrder, int continent, std::function<void()> openNextShaft);
    // Whether a rock stands below the last of `shafts` bought shafts; if so its lock is shown on it.
    bool Blocks(int shafts);

    MileStoneLockController& Lock() const;
    // The marker of the rock below shaft `shafts`, or null where there is none.
    GameObject* Marker(int shafts) const;
    MineEffectController& Effect() const;

private:
    MineSavegame* Record() const;
    void OnBreak();
    Routine UnlockCompleteAnimation(int shafts);

    int mineOrder_ = -1;
    int continent_ = 0;
    int pending_ = 0;  // shafts above the rock the lock is on; 0 = none
    std::map<int, Handle<GameObject>> markers_;
    Handle<MileStoneLockController> lock_;
    Handle<MineEffectController> effect_;
    std::function<void()> openNextShaft_;
};

}  // namespace dv
