#pragma once

#include <optional>

#include "data/ContinentType.h"

namespace dv {

// Where a mine stands on the world map, by its mine order (continent × 5 +
// index). Mines are bought strictly in order, so the saved count of the last
// owned mine says it all: the mines up to it are owned, the one after it is
// for sale, the rest are still hidden.
enum class AreaState { Undiscovered, ForSale, Owned };

inline constexpr int kMapAreas = CONTINENT_COUNT * MINES_PER_CONTINENT;

AreaState AreaStateOf(int currentMineUnlocked, int areaId);

// An area takes taps and shows its picture only once its continent is owned:
// the first mine of a new continent is "for sale" but comes with the continent.
bool AreaReachable(int currentContinentUnlocked, int areaId);

// The next continent on offer: bought with the cash of the one before it once
// every mine of that one is owned; its first mine comes with it.
struct ContinentOffer {
    int continent = 0;
    int paidIn = 0;
    double price = 0;
    // False while a mine of the paying continent is still not owned.
    bool previousComplete = false;
};

// None once every continent is owned.
std::optional<ContinentOffer> NextContinentOffer(int currentContinentUnlocked, int currentMineUnlocked);

}  // namespace dv
