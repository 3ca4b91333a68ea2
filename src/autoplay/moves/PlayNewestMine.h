#pragma once

#include "autoplay/Move.h"

namespace dv {

// The bot plays the newest mine it owns: after a prestige has taken it to an
// older one it goes back through the world map (the newest mine's area, then
// its enter button). With nothing more to do on the map it closes an open side
// bar, then the map. Last of the map's moves, so the others go first.
class PlayNewestMine : public Move {
public:
    bool Try(BotContext& bot) override;
};

}  // namespace dv
