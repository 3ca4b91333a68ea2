#pragma once

#include <string_view>

namespace dv::StationStages {

// The look a shaft takes with its level: 0 below level 25, then 1 (25), 2
// (100), 3 (300), 4 (500) and 5 from level 700. The shaft's timbering and its
// box show the frame of this number.
inline constexpr int kLevelStages = 6;
int LevelStage(int level);

// Where the first light hangs at a level stage.
enum class LightPlace { Home, LeftOfHome, Final };

struct LightLook {
    std::string_view sprite;  // the light's frame folder
    LightPlace place;
    bool second;  // a second light beside the first
};
// Candle, torch, electric light, two lights, then the final string of lamps.
LightLook LightAt(int stage);

// A heap of ore against what holds it: -1 while (next to) nothing is there,
// else 0 (a little), 1 (about half) or 2 (full, and anything over). A zero or
// broken capacity with ore present counts as full; a broken amount shows
// nothing. Never outside -1..2.
inline constexpr int kNoHeap = -1;
inline constexpr int kHeapStages = 3;
int HeapStage(double amount, double capacity);

}  // namespace dv::StationStages
