#pragma once

#include "engine/Game.h"

namespace dv {

// The game with its bot: adds `--autoplay DURATION` (game time, "2h", "3d")
// and `--autoplay-log SECONDS` (the progress log's spacing) to the game's
// flags; with --autoplay the bot plays from the first frame on and closes
// the game when the time is up. Without it the game is unchanged.
Game WithAutoplay(Game game);

}  // namespace dv
