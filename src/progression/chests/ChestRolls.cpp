#include "progression/chests/ChestRolls.h"

#include <algorithm>

#include "data/ChestCardSpread.h"
#include "data/DataTables.h"
#include "data/ManagerArea.h"
#include "data/names/MiscParams.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace dv::ChestRolls {

ChestType ChestTypeOfDraw(float r) {
    // Compared as the draw's own type: 0.01f lies just below the double 0.01.
    if (r < static_cast<float>(MISC_PARAMS::DAILY_CHEST_EPIC_CHANCE)) return ChestType::Epic;
    if (r < static_cast<float>(MISC_PARAMS::DAILY_CHEST_RARE_CHANCE)) return ChestType::Rare;
    return ChestType::Normal;
}

ChestType GenerateChest(Random& random) {
    return ChestTypeOfDraw(random.Value());
}

std::optional<CollectibleRarity> GetRarityFromLootChances(const DataTables& tables, int roll, int chestId) {
    for (const auto& row : tables.CollectiblePartsLootTablesEntity.Params)
        if (row.ChestID == chestId && row.InRange(roll)) return static_cast<CollectibleRarity>(row.RarityID);
    return std::nullopt;
}

RarityParts GenerateRarities(const DataTables& tables, int chestId, int total, Random& random) {
    RarityParts parts{};
    const auto* const* chest = tables.ChestDictionary.Find(chestId);
    if (!chest) return parts;
    if (total == 0) total = (*chest)->PartsInChest;
    int guaranteed = 0;
    for (const auto& row : tables.CollectiblePartsLootTablesEntity.Params) {
        if (row.ChestID != chestId) continue;
        parts[static_cast<size_t>(row.RarityID)] += row.MinAmount;
        guaranteed += row.MinAmount;
    }
    for (int i = guaranteed; i < total; ++i) {
        const int roll = random.Range(0, DataTables::kLootRolls);
        // The tables are checked at load to cover every roll; a roll they
        // miss still gives a part rather than none.
        const CollectibleRarity rarity =
            GetRarityFromLootChances(tables, roll, chestId).value_or(CollectibleRarity::Common);
        ++parts[static_cast<size_t>(rarity)];
    }
    return parts;
}

Contents GenerateParts(const DataTables& tables, int chestId, Random& random) {
    Contents result;
    const auto* const* chest = tables.ChestDictionary.Find(chestId);
    if (!chest) return result;
    const RarityParts parts = GenerateRarities(tables, chestId, 0, random);

    std::array<std::vector<int>, COLLECTIBLE_RARITY_COUNT> cards;
    for (const auto& card : tables.CollectiblesEntity.Params)
        cards[static_cast<size_t>(card.RarityID)].push_back(card.CollectibleID);

    RarityParts different{};
    int others = 0;
    for (int r = 1; r < COLLECTIBLE_RARITY_COUNT; ++r) {
        different[static_cast<size_t>(r)] =
            DifferentCardsOf(static_cast<CollectibleRarity>(r), chestId, parts[static_cast<size_t>(r)]);
        others += different[static_cast<size_t>(r)];
    }
    different[0] = (*chest)->DifferentPartsAmount - others;

    for (int r = 0; r < COLLECTIBLE_RARITY_COUNT; ++r) {
        const auto index = static_cast<size_t>(r);
        const int rolled = parts[index];
        std::vector<int>& pool = cards[index];
        // At least one card for parts that were rolled, at most one card per
        // part and per card there is: no part is dropped or made up.
        const int most = std::min(rolled, static_cast<int>(pool.size()));
        if (most == 0) {
            // The tables are checked at load for a card of every rarity a chest can roll.
            if (rolled > 0)
                log::Warn("chests: chest {} rolled {} parts of rarity {}, which has no card", chestId, rolled,
                          r);
            continue;
        }
        const int d = std::clamp(different[index], 1, most);
        random.Shuffle(pool);
        std::vector<int> given(static_cast<size_t>(d), 1);
        for (int extra = rolled - d; extra > 0; --extra) ++given[static_cast<size_t>(random.Range(0, d))];
        for (int i = 0; i < d; ++i)
            result.emplace_back(pool[static_cast<size_t>(i)], given[static_cast<size_t>(i)]);
    }
    random.Shuffle(result);
    return result;
}

Contents GenerateTutorialChest(const DataTables& tables) {
    for (const auto& card : tables.CollectiblesEntity.Params)
        if (card.CollectibleType == static_cast<int>(ManagerArea::Elevator) &&
            card.RarityID == static_cast<int>(CollectibleRarity::Rare) && card.Variant == 0)
            return {{card.CollectibleID, 1}};
    return {};
}

}  // namespace dv::ChestRolls
