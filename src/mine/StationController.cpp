/*
 * Raises a station by up to the requested number of levels, whichever model it has, then saves the
 * level and notifies the subclass and the listeners, in that order.
 */
#include "mine/StationController.h"

#include <algorithm>
#include <variant>

#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"

namespace dv {

void StationController::LevelUp(int levels) {
    if (levels <= 0) return;
    const int reached = std::visit(
        [this, levels](auto* model) {
            if (!model) return 0;
            const int level = model->Level();
            // Written as a difference: a huge request must not overflow past the maximum.
            const int added = std::min(levels, model->MaxLevel() - level);
            // At level 95 of 100 a request for 20 adds 5; at the maximum it adds none, and the 0
            // returned here skips the save and both notifications.
            if (added <= 0) return 0;
            const double reward = model->SuperCashGainInRange(level, added);
            if (reward > 0) AddSuperCash(reward);
            model->SetLevel(level + added);
            return model->Level();
        },
        UpgradeModel());
    if (reached <= 0) return;
    if (writeLevel_) writeLevel_(reached);
    OnLevelRaised();
    OnLevelChanged.Invoke();
}

}  // namespace dv
