/*
 * Raises a station's level and spreads the change. LevelUp passes the request through one step
 * rule shared by every station, caps it at the model's maximum, pays the super cash and hands the
 * target level to SetLevel. SetLevel changes the model first, then the saved game, then the
 * station and its listeners, so each later step already sees the new level.
 */
#include "mine/stations/StationController.h"

#include <algorithm>
#include <variant>

#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"
namespace dv {

namespace {

StationController::LevelStep& LevelStepRule() {
    static StationController::LevelStep step;
    return step;
}

}  // namespace

void StationController::SetLevelStep(LevelStep step) {
    LevelStepRule() = std::move(step);
}

void StationController::LevelUp(int levels) {
    if (levels <= 0) return;
    if (const LevelStep& step = LevelStepRule()) levels = step(UpgradeModel(), levels);
    const int target = std::visit(
        [this, levels](auto* model) {
            if (!model) return 0;
            const int level = model->Level();
            // Written as a difference: a huge request must not overflow past the maximum.
            const int added = std::min(levels, model->MaxLevel() - level);
            // Also catches a step rule that returned zero or less. At level 795 of 800, a request
            // for 10 adds 5.
            if (added <= 0) return 0;
            const double reward = model->SuperCashGainInRange(level, added);
            if (reward > 0) AddSuperCash(reward);
            return level + added;
        },
        UpgradeModel());
    if (target > 0) SetLevel(target);
}

void StationController::SetLevel(int level) {
    const int reached = std::visit(
        [level](auto* model) {
            if (!model) return 0;
            model->SetLevel(level);
            return model->Level();
        },
        UpgradeModel());
    if (reached <= 0) return;
    if (writeLevel_) writeLevel_(reached);
    OnLevelRaised();
    OnLevelChanged.Invoke();
}

}  // namespace dv
