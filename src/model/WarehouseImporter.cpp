/*
 * Scans the warehouse rows one level at a time for the nearest big upgrade: strictly above the
 * given level, or at it and below.
 */
#include "model/WarehouseImporter.h"

namespace dv {

int WarehouseImporter::NextBigUpgrade(int groundLevel) const {
    for (int level = groundLevel + 1; level <= MISC_PARAMS::WAREHOUSE_MAX_LEVEL; ++level) {
        if (Row(level).BigUpdate) return level;
    }
    // 0 is not a level, so it can mean that no big upgrade is left.
    return 0;
}

int WarehouseImporter::LastBigUpgrade(int groundLevel) const {
    for (int level = groundLevel; level >= 1; --level) {
        if (Row(level).BigUpdate) return level;
    }
    // With no big row down to the bottom, the search settles on the first level.
    return 1;
}

}  // namespace dv
