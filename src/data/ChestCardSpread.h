#pragma once

#include "data/CollectibleRarity.h"

namespace dv {

// How many different cards the parts of one rarity are spread over in an
// opened chest, for the rarities whose count follows from their own parts:
// one Legendary card, one Epic card (two in a Legendary chest holding more
// than nine Epic parts), a Rare card per ten Rare parts up to nine. Common
// cards take what is left of the chest's budget and answer 0 here.
int DifferentCardsOf(CollectibleRarity rarity, int chestId, int parts);

}  // namespace dv
