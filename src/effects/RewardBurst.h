#pragma once

#include "data/CoinType.h"

namespace dv {

class GameObject;

// A reward handed over where the player took it: a glow swells over that
// interface object and stars fly out of it, and cash, when some was paid,
// trails from it to its counter. It plays on the scene's effect layer, so it
// shows over the dialog it was taken in.
namespace RewardBurst {

struct Paid {
    CoinType coin = CoinType::Cash;
    int coins = 0;  // none: nothing trails
};

// False in a scene without an effect layer (nothing plays).
bool Play(const GameObject& source, Paid paid = {});

}  // namespace RewardBurst
}  // namespace dv
