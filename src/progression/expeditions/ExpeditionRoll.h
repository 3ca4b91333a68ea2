#pragma once

#include <cstdint>

#include "data/ExpeditionSavegame.h"
#include "data/TableRows.h"
#include "engine/Ticks.h"

namespace dv {

class Random;

enum class ExpeditionRarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
inline constexpr int EXPEDITION_RARITY_COUNT = 4;

// The reward slot that stands for super cash rather than an item.
inline constexpr int kExpeditionSuperCashId = 1;

// How an expedition offer is rolled from the expedition table. Every draw
// comes from the game's own seeded source, so a seed replays the same offer.
namespace ExpeditionRoll {

using Row = ExpeditionEntity::Param;

// A draw in [0, 1]: below 0.01 Legendary, below 0.1 Epic, below 0.4 Rare.
ExpeditionRarity RarityFromDraw(float r);

// An offered expedition of the row's rarity: a duration in [min, max) seconds
// (max never itself), the super-cash slot first four times in ten, then the
// row's items in a random order up to its number of slots. A row listing
// fewer items than slots gives what it lists.
ExpeditionSavegame CreateExpedition(const Row& row, Random& random);

// How many expeditions an offer holds: 3, sometimes 4 after more than three
// days without a completion, and one more three times in ten.
int OfferSize(Ticks lastCompletion, Ticks now, Random& random);

// The super cash of the super-cash slot, whole, in [min, max] with both ends.
int SuperCashReward(const Row& row, Random& random);

}  // namespace ExpeditionRoll
}  // namespace dv
