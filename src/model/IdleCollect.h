#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/ContinentType.h"
#include "data/MineSavegame.h"

namespace dv {

// What the world map's collect bar offers per continent: the idle cash every
// owned mine has earned since its last visit, the permanent doubling applied,
// the mine on screen left out (its cash comes in as it is made).
std::array<double, CONTINENT_COUNT> IdleCollectTotals(const std::vector<MineSavegame>& mines, int currentMine,
                                                      int64_t nowTicks, bool incomeX2);

}  // namespace dv
