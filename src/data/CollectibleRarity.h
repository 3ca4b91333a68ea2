#pragma once

namespace dv {

// A worker card's rarity; also the index of the loot rows of a chest and of
// the rarity names, pictures and colours.
enum class CollectibleRarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

inline constexpr int COLLECTIBLE_RARITY_COUNT = 4;

}  // namespace dv
