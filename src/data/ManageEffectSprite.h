#pragma once

namespace dv {

// The kind of icon a manager skill is drawn with; indexes the skill icon lists.
enum class ManageEffectSprite { Capacity = 0, Cost = 1, Load = 2, Mine = 3, Speed = 4 };

inline constexpr int MANAGE_EFFECT_SPRITE_COUNT = 5;

}  // namespace dv
