#pragma once

#include "autoplay/Move.h"

namespace dv {

class BaseManagerController;
class MineController;

// Puts a manager on every station, cheapest first, as an efficient player
// does: the first shaft's manager at once, every other one once its price is
// at most a minute of income. A tap on the station's empty manager slot opens
// its manager dialog; there the hire button hires and assigns in one go.
class HireManagers : public Move {
public:
    static constexpr double kAffordableSeconds = 60;

    bool Try(BotContext& bot) override;

    // The hire's price for `slot`'s station kind, and whether it is worth it now.
    static double Price(const MineController& mine, const BaseManagerController& slot);
    static bool WorthIt(const MineController& mine, const BaseManagerController& slot, double cash);
};

}  // namespace dv
