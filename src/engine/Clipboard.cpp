/*
 * Moves text between strings and SDL's clipboard.
 */
#include "engine/Clipboard.h"

#include <SDL.h>

namespace dv {

bool SetClipboardText(std::string_view text) {
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

std::string ClipboardText() {
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string copy(text);
    // SDL hands over ownership of the buffer, so it is freed once copied.
    SDL_free(text);
    return copy;
}

}  // namespace dv
