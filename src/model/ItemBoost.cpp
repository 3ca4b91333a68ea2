/*
 * Adds an item's time to its saved boost: at 100 s, a 60 s item moves an end of 130 to 190, and an
 * expired end of 90 to 160.
 */
#include "model/ItemBoost.h"

namespace dv {

void UseItemBoost(ItemBoostMaps items, double m, double seconds, Ticks now) {
    const Ticks* end = items.ends.Find(m);
    if (!end || *end <= now) {
        items.ends.Set(m, now);
        items.starts.Set(m, now);
    }
    // Looked up again because `end` is null for a multiple that was not saved before.
    items.ends.Set(m, *items.ends.Find(m) + TicksFromSeconds(seconds));
}

}  // namespace dv
