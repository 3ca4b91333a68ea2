/*
 * Adds up idle cash per continent, taking each mine's continent from its position in the list.
 */
#include "model/IdleCollect.h"

namespace dv {

std::array<double, CONTINENT_COUNT> IdleCollectTotals(const std::vector<MineSavegame>& mines, int currentMine,
                                                      int64_t nowTicks, bool incomeX2) {
    std::array<double, CONTINENT_COUNT> totals{};
    for (size_t order = 0; order < mines.size(); ++order) {
        const int continent = static_cast<int>(order) / MINES_PER_CONTINENT;
        // The continent check must stay ahead of the addition, which uses the number as an array
        // index.
        if (static_cast<int>(order) == currentMine || !IsContinent(continent)) continue;
        totals[static_cast<size_t>(continent)] += mines[order].CurrentIdleCash(nowTicks, incomeX2);
    }
    return totals;
}

}  // namespace dv
