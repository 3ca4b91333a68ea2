#include "model/ElevatorImporter.h"

namespace dv {

int ElevatorImporter::NextBigUpgrade(int elevatorLevel) const {
    for (int level = elevatorLevel + 1; level <= MaxElevatorLevelValue; ++level) {
        if (Row(level).BigUpdate) return level;
    }
    return 0;
}

int ElevatorImporter::LastBigUpgrade(int elevatorLevel) const {
    for (int level = elevatorLevel; level >= 1; --level) {
        if (Row(level).BigUpdate) return level;
    }
    return 1;
}

}  // namespace dv
