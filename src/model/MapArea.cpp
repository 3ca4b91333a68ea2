/*
 * Derives map state and the next continent's offer from the saved progress numbers alone, storing
 * nothing.
 */
#include "model/MapArea.h"

#include "data/names/MiscParams.h"

namespace dv {

AreaState AreaStateOf(int currentMineUnlocked, int areaId) {
    if (areaId <= currentMineUnlocked) return AreaState::Owned;
    if (areaId == currentMineUnlocked + 1) return AreaState::ForSale;
    return AreaState::Undiscovered;
}

bool AreaReachable(int currentContinentUnlocked, int areaId) {
    // The sign test is needed because integer division truncates towards zero: −1 / 5 is 0 and
    // would pass as the first continent. Area 7 falls in continent 1.
    return areaId >= 0 && areaId / MINES_PER_CONTINENT <= currentContinentUnlocked;
}

std::optional<ContinentOffer> NextContinentOffer(int currentContinentUnlocked, int currentMineUnlocked) {
    const int next = currentContinentUnlocked + 1;
    if (next >= CONTINENT_COUNT) return {};
    const double price = next == static_cast<int>(ContinentType::Sand) ? MISC_PARAMS::PRICE_CONTINENT_SAND
                                                                       : MISC_PARAMS::PRICE_CONTINENT_SAKURA;
    // For continent 1 this is 1 × 5 − 1 = 4, the last mine of continent 0.
    const int lastOfPrevious = next * MINES_PER_CONTINENT - 1;
    return ContinentOffer{next, next - 1, price, currentMineUnlocked >= lastOfPrevious};
}

}  // namespace dv
