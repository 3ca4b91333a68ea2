/*
 * Turns levels and amounts into the stage numbers and light sprites that a station's visuals use.
 * The functions keep no state, so equal input gives an equal look.
 */
#include "mine/stations/StationStages.h"

#include <cmath>

#include "data/names/DataResources.h"

namespace dv::StationStages {

// Tested from the highest threshold down, so the first match wins: level 350 fails 700 and 500 and
// returns 3.
int LevelStage(int level) {
    if (level >= 700) return 5;
    if (level >= 500) return 4;
    if (level >= 300) return 3;
    if (level >= 100) return 2;
    if (level >= 25) return 1;
    return 0;
}

LightLook LightAt(int stage) {
    namespace IMG = DATA_RESOURCES::IMAGE;
    switch (stage) {
        case 1:
        case 2:
            return {IMG::MINE_LEVEL_TORCH, LightPlace::Home, false};
        case 3:
            return {IMG::MINE_LEVEL_LIGHT, LightPlace::Home, false};
        case 4:
            return {IMG::MINE_LEVEL_LIGHT, LightPlace::LeftOfHome, true};
        case 5:
            return {IMG::MINE_LEVEL_LIGHT_FINAL, LightPlace::Final, false};
        default:
            return {IMG::MINE_LEVEL_CANDLE, LightPlace::Home, false};
    }
}

int HeapStage(double amount, double capacity) {
    // What the cabin shows is hidden below this share of its capacity.
    constexpr double kVisibleShare = 0.0001;
    if (!(amount > 0) || std::isnan(amount)) return kNoHeap;
    // An infinite capacity would make the share 0 and hide the heap, so it is caught before the
    // division.
    if (!(capacity > 0) || !std::isfinite(capacity)) return kHeapStages - 1;
    const double share = amount / capacity;
    if (share < kVisibleShare) return kNoHeap;
    if (share < 1.0 / 3.0) return 0;
    // For example, 50 of 100 gives a share of 0.5 and stage 1.
    if (share < 2.0 / 3.0) return 1;
    return 2;
}

}  // namespace dv::StationStages
