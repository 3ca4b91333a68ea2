#pragma once

#include "engine/Game.h"

namespace dv {

// The game as the engine runs it: its flags (--demo for the engine's own
// demo scene, --assets for another asset folder) and its boot. The boot reads
// every data table and checks every scene before anything is written, so a
// broken asset stops the game before the first frame with the saved game
// untouched; then it creates the data manager and opens the boot scene.
Game DeepveinGame();

}  // namespace dv
