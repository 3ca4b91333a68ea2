#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "data/ChestType.h"
#include "data/CollectibleRarity.h"

namespace dv {

class DataTables;
class Random;

// What chests hold, drawn from the game's one seeded source of chance. Pure
// functions of the tables and the draws, so a seed replays the same chest.
namespace ChestRolls {

// (card id, parts), in the order the chest hands them out.
using Contents = std::vector<std::pair<int, int>>;
using RarityParts = std::array<int, COLLECTIBLE_RARITY_COUNT>;

// The kind of a chest found by chance (daily, adverts) for a draw in [0, 1]:
// Epic under 0.01, Rare under 0.1, else Normal; never Legendary.
ChestType ChestTypeOfDraw(float r);
ChestType GenerateChest(Random& random);

// The rarity a loot roll in [0, 10000) falls on in the chest's rows, taken in
// row order; none when no row holds it.
std::optional<CollectibleRarity> GetRarityFromLootChances(const DataTables& tables, int roll, int chestId);

// How the chest's parts fall on the rarities: the guaranteed amounts of its
// loot rows, then one roll for each further part. `total` 0 means the chest's
// own number of parts.
RarityParts GenerateRarities(const DataTables& tables, int chestId, int total, Random& random);

// The contents of one opened chest of `chestId` (not the tutorial's). Every
// rolled part is handed out, none is added: a rarity's parts go to at least
// one card (when it has any) and to no more cards than it has parts or the
// table has cards.
Contents GenerateParts(const DataTables& tables, int chestId, Random& random);

// One part of the first Rare elevator card of variant 0; empty when the card
// table has none.
Contents GenerateTutorialChest(const DataTables& tables);

}  // namespace ChestRolls
}  // namespace dv
