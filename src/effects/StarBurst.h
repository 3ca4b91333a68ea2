#pragma once

#include "effects/EffectPicture.h"
#include "engine/Vector.h"

namespace dv {

class GameObject;

// Stars thrown out from a point in an even fan, spinning as they shrink and
// fade: the moment something is won or opened. The burst is its own object
// and destroys itself once the last star is gone.
namespace StarBurst {

inline constexpr const char* kStar = "Images/Effects/Star";

struct Look {
    int stars = 8;
    float reachPixels = 170;  // how far the stars fly, in canvas pixels
    float scale = 1;          // of the stars at the start
    double seconds = 0.7;
    int sortingOrder = 0;
    EffectPicture::Space space = EffectPicture::Space::World;
};

// Plays a burst at `at`, local to `parent`; answers the burst's object.
GameObject& Play(GameObject& parent, Vector2 at, const Look& look);

}  // namespace StarBurst
}  // namespace dv
