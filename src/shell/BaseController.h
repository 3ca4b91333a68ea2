#pragma once

#include "engine/Behaviour.h"

namespace dv {

class GameController;

// The base of the game's behaviours: it reaches the central game object.
// Tweens are linear unless they ask for another curve, so the base has no
// easing to set up.
class BaseController : public Behaviour {
public:
    // The live central game object; after a reset it is the new one. Null
    // before the boot scene has loaded.
    static GameController* GetGameController();

    // A mine's place in the saved list of mines and in the list of mine models.
    static constexpr int MineOrder(int continent, int mineIndex) { return mineIndex + continent * 5; }
};

}  // namespace dv
