/*
 * Picks one item to use or to buy in the item shop. Owned income boosts are searched first, and
 * finding one ends the choice before prices matter. Only without one are the shop's rows ranked by
 * cash brought per super cash spent. A running item boost stops both, instant cash included.
 */
#include "autoplay/ShopChoice.h"

#include "data/DataTables.h"
#include "data/ItemType.h"

namespace dv {

std::optional<ShopChoice> ChooseShopItem(const DataTables& tables, const OrderedMap<int, int>& inventory,
                                         const ShopSituation& now) {
    if (now.itemBoostRunning) return std::nullopt;
    const auto reachable = [&now](int id) { return !now.reachable || now.reachable(id); };
    // Only the extra income counts: factor 3 for 600 seconds at an income of 10 gives 10 * 2 * 600
    // = 12000.
    const auto boostGain = [&now](const ItemsEntity::Param& item) {
        return now.income * (item.CompleteIncomeIncreaseFactor - 1) *
               static_cast<double>(item.ActiveTimeSeconds);
    };
    std::optional<ShopChoice> best;
    double bestGain = 0;
    for (const auto& [id, count] : inventory) {
        const ItemsEntity::Param* const* row = tables.ItemDictionary.Find(id);
        if (count <= 0 || !row || (*row)->ItemType != static_cast<int>(ItemType::IncomeFactor) ||
            !reachable(id))
            continue;
        // The first usable boost is accepted even at a gain of 0, as when income is 0; later ones
        // must beat it.
        if (!best || boostGain(**row) > bestGain) {
            best = ShopChoice{id, true};
            bestGain = boostGain(**row);
        }
    }
    if (best) return best;

    double bestPerSuperCash = 0;
    for (const auto& [id, item] : tables.ShopItemDictionary) {
        // Rows without a positive price are dropped here, which also keeps the division below from
        // dividing by zero.
        if (!(item->SuperCashCost > 0) || item->SuperCashCost > now.superCash || !reachable(id)) continue;
        double gain = 0;
        if (item->ItemType == static_cast<int>(ItemType::IncomeFactor))
            gain = boostGain(*item);
        else if (item->ItemType == static_cast<int>(ItemType::InstantCash) && now.instantCash)
            gain = now.instantCash(static_cast<double>(item->InstantCashTime));
        const double perSuperCash = gain / item->SuperCashCost;
        if (perSuperCash > bestPerSuperCash) {
            best = ShopChoice{id, false};
            bestPerSuperCash = perSuperCash;
        }
    }
    return best;
}

}  // namespace dv
