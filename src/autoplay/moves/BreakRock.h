#pragma once

#include "autoplay/Move.h"

namespace dv {

class MineController;
class MileStoneLockController;
struct Purchase;

// The tier rock below the last shaft: pay for it when the cash is there,
// shorten its wait with adverts while they are offered, and break it once
// the wait is over, which offers the next shaft.
class BreakRock : public Move {
public:
    // Saving for a rock stops other purchases when it takes at most this long,
    // or less than the best upgrade takes to earn back its price.
    static constexpr double kSavingSeconds = 15 * 60;
    // The advert button stays on show while its adverts are used up: ask again only this often.
    static constexpr double kAdvertEverySeconds = 60;

    bool Try(BotContext& bot) override;

    // The rock waiting to be paid, when there is one.
    static MileStoneLockController* UnpaidRock(BotContext& bot);
    // Whether the cash should go to that rock rather than to `best`.
    static bool SaveFor(const MileStoneLockController& rock, MineController& mine, const Purchase& best,
                        double cash);

private:
    double lastAdvert_ = -1e9;
};

}  // namespace dv
