#pragma once

#include "autoplay/Move.h"
#include "data/ManagerArea.h"

namespace dv {

// Puts each station's best owned worker card to work: the one that adds most
// to the mine in play (its station factor, times its income bonus where that
// reaches this mine). The workshop is reached through the elevator's upgrade
// dialog, whose card opens it; there the station's board is paged to, the
// card tapped and made active.
class ActivateBestCards : public Move {
public:
    static constexpr double kLookEverySeconds = 60;

    bool Try(BotContext& bot) override;

    // The owned card of `area` worth most to the mine in play; -1 when none is.
    static int BestCard(ManagerArea area);

private:
    double lookedAt_ = -1e9;
    bool goingToWorkshop_ = false;
};

}  // namespace dv
