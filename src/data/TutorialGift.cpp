/*
 * Finds the item ID by boost multiple first and duration second, and gives 0 if either step or the
 * item itself is missing.
 */
#include "data/TutorialGift.h"

#include "data/DataTables.h"
#include "data/TableKeys.h"

namespace dv {

int TutorialGiftItem(const DataTables& tables) {
    const auto* byDuration = tables.BoostItemDictionary.Find(static_cast<int>(ItemBoostMultiple::x2));
    const auto* item = byDuration ? byDuration->Find(static_cast<int64_t>(ItemBoostDuration::Hour)) : nullptr;
    return item && *item ? (*item)->ItemID : 0;
}

}  // namespace dv
