#pragma once

#include <string>
#include <string_view>

namespace dv {

// The system clipboard, through SDL (which keeps it inside the process where
// the video driver has none, as headless runs do).
bool SetClipboardText(std::string_view text);
// Empty when the clipboard holds no text.
std::string ClipboardText();

}  // namespace dv
