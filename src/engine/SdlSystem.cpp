#include "engine/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/Log.h"

namespace dv {

SdlSystem::SdlSystem(bool headless) {
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // Our own handlers turn SIGINT/SIGTERM into an orderly quit (engine/Signals.h).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Android would otherwise block inside the event pump on pause, before the
    // loop has seen the pause event: the game must get to save first. The loop
    // idles by itself while in the background.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    // The back key closes the newest dialog, so it must reach the game as a
    // key (SDLK_AC_BACK) instead of finishing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Phones report touches; a desktop mouse must not also arrive as a touch, or a tap would count twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
    // A machine without a sound card still plays, silently.
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audio_) log::Warn("no audio device ({}); running silent", SDL_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        SDL_Quit();
        throw std::runtime_error(std::string("IMG_Init: ") + IMG_GetError());
    }
}

SdlSystem::~SdlSystem() {
    IMG_Quit();
    SDL_Quit();
}

}  // namespace dv
