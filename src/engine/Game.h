#pragma once

#include <functional>
#include <string>

#include "engine/AppOptions.h"

namespace dv {

class Application;

// What a game hands the engine: its own command-line flags and the boot that
// registers its scenes and loads the first one. main() picks the game; the
// engine runs it the same way windowed or headless.
struct Game {
    // On the window and at the head of --help.
    std::string title;
    std::string description;
    // Names the per-user folder of saves and settings (SDL_GetPrefPath's
    // organisation and application both); --data-dir overrides it.
    std::string storageName;
    // A picture in the assets for the window's title bar and task switcher.
    std::string windowIcon;
    ExtraOptions addOptions;
    // Reads what even a run without the game needs (the gallery's sheets
    // show texts): run first, before the gallery or the boot. May throw.
    std::function<void(Application&)> prepare;
    std::function<void(Application&)> boot;
};

}  // namespace dv
