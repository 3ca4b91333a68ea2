#pragma once

#include "autoplay/Move.h"

namespace dv {

// Prestige when it is worth it, as the bot plays: it plays the newest mine, so
// an older one only earns idle cash, and restarting it costs little of that
// while its factor doubles and the step pays super cash. The bot prestiges an
// owned mine other than the newest once the step's full price is at most a
// hundredth of its continent's cash, through the world map's prestige bar and
// the prestige dialog.
class PrestigeOldMine : public Move {
public:
    bool Try(BotContext& bot) override;

    static constexpr double kShareOfCash = 0.01;

private:
    int mine_ = -1;  // the mine on its way to its prestige
};

}  // namespace dv
