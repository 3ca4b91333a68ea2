#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "data/ManagerSavegame.h"

namespace dv {

class BaseManagerController;
class StationController;

// The advert-recording aid: each press puts the first shaft at the next of
// the levels an advert shows off, round and round, and from the second level
// on shows a manager on its slot. That manager is a stand-in: it is never
// hired, so the saved game never names a manager its dictionaries lack.
class AdvertRecording {
public:
    static constexpr std::array<int, 4> kLevels{1, 100, 500, 700};

    int Level() const { return kLevels[index_]; }
    // To the next level, and the stand-in manager that goes with it.
    void Advance(StationController& firstShaft, BaseManagerController* slot);
    // The shaft manager shown at `index`: the index-th shaft manager of the
    // manager table; none at the first level or past the table's end.
    static std::optional<ManagerSavegame> StandIn(size_t index);

private:
    size_t index_ = 0;
};

}  // namespace dv
