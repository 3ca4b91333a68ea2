#pragma once

namespace dv {

// Labels are laid out from the start at the text size the saved settings name.
void UseStartTextSize();

// The player's switch: every label lays itself out again at its next draw,
// and the choice is saved with the other settings.
void SwitchTextSize(int percent);

}  // namespace dv
