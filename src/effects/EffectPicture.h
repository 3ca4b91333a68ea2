#pragma once

#include <string_view>

#include "engine/Color.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

namespace dv {

class GameObject;
class Scheduler;

// The pictures effects are made of, in either space they play in: the world
// (a sprite, sizes in world units) or the interface canvas (an image, sizes in
// canvas pixels). Either way the picture is drawn at its natural size at
// scale 1, so one drawing serves both.
namespace EffectPicture {

enum class Space { World, Canvas };

// A child of `parent` at `at` showing `sprite`, drawn in `order`.
GameObject& Add(GameObject& parent, std::string_view name, std::string_view sprite, Vector2 at, int order,
                Space space, Color tint = Color{});

// The picture's opacity, and a tween of it to `alpha`, bound to the picture so that a scene unloaded
// mid-fade drops it. Objects without a picture read 0 and ignore the setter.
float Alpha(const GameObject& picture);
void SetAlpha(GameObject& picture, float alpha);
Tween Fade(Scheduler& scheduler, GameObject& picture, float alpha, double seconds);

// World units or canvas pixels for a length given in canvas pixels.
float Length(Space space, float pixels);

}  // namespace EffectPicture
}  // namespace dv
