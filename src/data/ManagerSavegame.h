#pragma once

#include <cstdint>
#include <string>

namespace dv {

// A hired manager, keyed by its `BuyOrder` in its mine's dictionary for its area.
struct ManagerSavegame {
    int ManagerID = 0;
    std::string ManagerName;
    int BuyOrder = 0;
    int64_t TimeActiveSkill = 0;

    friend bool operator==(const ManagerSavegame&, const ManagerSavegame&) = default;
};

}  // namespace dv
