#pragma once

#include "mine/upgrades/UpgradeStation.h"

namespace dv {

// Levels one level-up climbs in a developer's fast run, whatever was asked:
// 40 for a shaft, 50 for the elevator and the warehouse. The station's own
// level-up still stops at its table's maximum.
int FastLevelStep(const IUpgradeStation::Model& station);

}  // namespace dv
