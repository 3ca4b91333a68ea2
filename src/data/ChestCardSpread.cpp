/*
 * Works out over how many different cards the parts of one rarity are spread.
 */
#include "data/ChestCardSpread.h"

#include <algorithm>

#include "data/ChestType.h"

namespace dv {

namespace {
constexpr int kMaxRareCards = 9;
constexpr int kRarePartsPerCard = 10;
constexpr int kEpicPartsForTwoCards = 10;
}  // namespace

int DifferentCardsOf(CollectibleRarity rarity, int chestId, int parts) {
    // Comes before the switch because Legendary and Epic would otherwise answer at least 1 for no
    // parts.
    if (parts <= 0) return 0;
    switch (rarity) {
        case CollectibleRarity::Legendary:
            return 1;
        case CollectibleRarity::Epic:
            return chestId == static_cast<int>(ChestType::Legendary) && parts >= kEpicPartsForTwoCards ? 2
                                                                                                       : 1;
        case CollectibleRarity::Rare:
            // Rounds up: 11 parts give (11 + 9) / 10 = 2 cards; 95 give 10, cut to 9.
            return std::min((parts + kRarePartsPerCard - 1) / kRarePartsPerCard, kMaxRareCards);
        case CollectibleRarity::Common:
            break;
    }
    return 0;
}

}  // namespace dv
