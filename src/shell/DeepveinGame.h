#pragma once

#include "engine/Game.h"

namespace dv {

// The game as the engine runs it: its flags (--demo for the engine's own
// demo scene, --assets for another asset folder, --language for the language
// of one run) and its boot. Every language table, every data table and every
// scene is read and checked before anything is written, so a broken asset
// stops the game before the first frame with the saved game untouched; then
// the boot creates the data manager, brings the player's language into use
// and opens the boot scene.
Game DeepveinGame();

}  // namespace dv
