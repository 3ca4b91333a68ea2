#pragma once

#include "autoplay/Move.h"

namespace dv {

// The idle cash of the mines not on screen, collected through the world map's
// collect bar with its advert once a continent's total is worth an advert: for
// the continent in play, at least what the mine on screen makes in the minute
// the advert and the trip take; for another, a hundredth of the cash held
// there (nothing else earns it). Asks at most every half hour of play.
class CollectIdleCash : public Move {
public:
    bool Try(BotContext& bot) override;

    static constexpr double kWorthSeconds = 60;
    static constexpr double kShareOfCash = 0.01;
    static constexpr double kAskEverySeconds = 1800;

private:
    double nextAsk_ = 0;
    int continent_ = -1;  // the continent on its way to be collected
};

}  // namespace dv
