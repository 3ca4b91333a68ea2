#pragma once

namespace dv {

// The player's text size, as a factor on every label's font size (1 = as the
// templates set it; the settings offer 1.15 and 1.3). Process-wide, like the
// language: every label lays itself out again at its next draw. A label
// with a box grows only as far as its text still fits the box, never below
// its own size (RichTextLabel).
void SetTextScale(float scale);
float TextScale();

}  // namespace dv
