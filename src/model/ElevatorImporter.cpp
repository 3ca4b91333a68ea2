/*
 * Searches the table row by row for the nearest big upgrades around a level.
 */
#include "model/ElevatorImporter.h"

namespace dv {

int ElevatorImporter::NextBigUpgrade(int elevatorLevel) const {
    for (int level = elevatorLevel + 1; level <= MISC_PARAMS::ELEVATOR_MAX_LEVEL; ++level) {
        if (Row(level).BigUpdate) return level;
    }
    return 0;
}

// The given level itself counts; without any big upgrade at or below it, the result is 1.
int ElevatorImporter::LastBigUpgrade(int elevatorLevel) const {
    for (int level = elevatorLevel; level >= 1; --level) {
        if (Row(level).BigUpdate) return level;
    }
    return 1;
}

}  // namespace dv
