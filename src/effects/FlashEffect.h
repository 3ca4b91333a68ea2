#pragma once

#include "effects/EffectPicture.h"
#include "engine/Color.h"
#include "engine/Vector.h"

namespace dv {

class GameObject;

// A burst of light: a soft glow that swells and fades at once, over
// whatever just appeared or changed. Its own object, gone when it has faded.
namespace FlashEffect {

inline constexpr const char* kGlow = "Images/Effects/Flash";

struct Look {
    float scale = 1;  // the glow's size at its widest (the drawing is 256 px across)
    double seconds = 0.45;
    int sortingOrder = 0;
    Color tint{};
    EffectPicture::Space space = EffectPicture::Space::World;
};

GameObject& Play(GameObject& parent, Vector2 at, const Look& look);

}  // namespace FlashEffect
}  // namespace dv
