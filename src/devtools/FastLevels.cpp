/*
 * Picks the step by the pointer type the station's variant holds.
 */
#include "devtools/FastLevels.h"

#include <variant>

namespace dv {

int FastLevelStep(const IUpgradeStation::Model& station) {
    return std::holds_alternative<CorridorModel*>(station) ? 40 : 50;
}

}  // namespace dv
