#pragma once

#include <cstdint>
#include <vector>

namespace dv {

// An offered or running expedition.
struct ExpeditionSavegame {
    int Rarity = 0;
    std::vector<int> ItemID;
    int64_t StartTime = 0;
    int64_t Duration = 0;

    friend bool operator==(const ExpeditionSavegame&, const ExpeditionSavegame&) = default;
};

}  // namespace dv
