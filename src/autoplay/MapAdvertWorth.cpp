/*
 * Sets the cash threshold by which the bot judges a continent's advert.
 */
#include "autoplay/MapAdvertWorth.h"

#include "data/DataManager.h"

namespace dv {

double MapAdvertWorth::Of(const SavegameData& save, int continent) {
    if (continent == save.CurrentMine / MINES_PER_CONTINENT) {
        const auto screen = static_cast<size_t>(save.CurrentMine);
        // A mine index beyond the saved list gives a worth of 0.
        return kWorthSeconds * (screen < save.Mines.size() ? save.Mines[screen].IdleCash : 0);
    }
    return kShareOfCash * DataManager::Instance().CashByContinent(continent);
}

}  // namespace dv
