#pragma once

#include "effects/EffectPicture.h"
#include "engine/Color.h"
#include "engine/Vector.h"

namespace dv {

class GameObject;

// Rays of light turning slowly behind something the player should look at
// (a new shaft, a reward): they fade in, turn, and fade out at the end of
// their time, then the spotlight destroys itself.
namespace Spotlight {

inline constexpr const char* kRays = "Images/Effects/ReceiveLight";

struct Look {
    float scale = 1;  // the rays are drawn 800 px across
    double seconds = 1.5;
    int sortingOrder = 0;
    Color tint{1.f, 0.9f, 0.55f, 0.85f};
    EffectPicture::Space space = EffectPicture::Space::World;
};

GameObject& Play(GameObject& parent, Vector2 at, const Look& look);

// Rays that stay until told to go (`look.seconds` is ignored): they fade in and
// turn for as long as they show, by looping tweens, so they ask for no frames.
GameObject& Show(GameObject& parent, Vector2 at, const Look& look);
// Fades shown rays out and destroys them.
void Hide(GameObject& rays);

}  // namespace Spotlight
}  // namespace dv
