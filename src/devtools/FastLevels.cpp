#include "devtools/FastLevels.h"

#include <variant>

#include "mine/stations/StationController.h"
#include "services/GameServices.h"

namespace dv {

int FastLevelStep(const IUpgradeStation::Model& station) {
    return std::holds_alternative<CorridorModel*>(station) ? 40 : 50;
}

namespace {

// The switch is read at every level-up, so a test may turn it on and off.
[[maybe_unused]] const bool g_fastLevelsAttached = [] {
    StationController::SetLevelStep([](const IUpgradeStation::Model& station, int asked) {
        return GameServices::Developer().fastLevels ? FastLevelStep(station) : asked;
    });
    return true;
}();

}  // namespace

}  // namespace dv
