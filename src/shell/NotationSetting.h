#pragma once

#include "data/NumberFormatter.h"

namespace dv {

class World;

// Amounts are written from the start in the notation the saved settings name.
void UseStartNotation();

// The player's switch: every open label is written again at once in the new
// notation, and the choice is saved with the other settings.
void SwitchNotation(World& world, NumberFormatter::Notation notation);

}  // namespace dv
