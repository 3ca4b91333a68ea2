#pragma once

#include "data/CoinType.h"
#include "engine/Vector.h"

namespace dv {

class EffectLayer;
class GameObject;

// A short trail of coins from where something was earned to the counter that
// received it, one after another, each gone as it lands: lighter than the
// reward's shower of coins, for earnings that come often (every delivery). It
// is made of tweens only, so a headless run jumps over it, and its coins go
// all at once when the trail's object does.
namespace CoinTrail {

inline constexpr double kStagger = 0.08;
inline constexpr double kFlightSeconds = 0.55;

// Coins from `from` (a point of `layer`) to `target`; answers how many flew. The trail's object goes
// `lifetime` seconds from now, or once its last coin has landed if that is later: a caller that
// removes something else at a set time passes it, so both go on one frame.
int Fly(EffectLayer& layer, Vector2 from, const GameObject& target, CoinType coin, int coins,
        double lifetime = 0);

// How long a trail of `coins` takes until its last coin lands.
double Seconds(int coins);

}  // namespace CoinTrail
}  // namespace dv
