#pragma once

#include <functional>
#include <string>

#include "services/DeveloperOptions.h"
#include "services/ServiceConfig.h"

namespace dv {

class Audio;
class Clock;
class LocalNotificationService;
class PreferenceStore;
class Random;
class TextureCache;

// The platform the game's behaviours run on: the running application's, or
// fakes in a test. Behaviours are made by scene files without arguments, so
// they reach these through Current(); whoever runs the world installs them
// before the first scene loads.
struct GameServices {
    Clock& clock;
    Random& random;
    PreferenceStore& preferences;
    Audio& audio;
    LocalNotificationService& notifications;
    // Device switches; empty where there is no device (tests).
    std::function<void(int framesPerSecond)> setTargetFrameRate;
    std::function<void(bool neverSleep)> setNeverSleep;
    // The screen the game lays out on. The engine letterboxes the 1080 x 1920
    // canvas into any window, so on the desktop this is the design size.
    int screenPixelWidth = 1080;
    int screenPixelHeight = 1920;
    ServiceConfig config{};
    // Opens an address in the player's browser; empty where there is none.
    std::function<void(const std::string& url)> openUrl{};
    // Where downloaded pictures (friends' avatars) are decoded and kept for
    // drawing; null where nothing draws.
    TextureCache* pictures = nullptr;
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    DeveloperOptions developer{};
    // The running game's developer switches; all off when nothing is installed.
    static const DeveloperOptions& Developer();
#endif

    // Throws std::logic_error when nothing is installed: a behaviour ran
    // outside a set-up game.
    static GameServices& Current();
    static bool Installed();
    // Null removes them. The caller keeps them alive while installed.
    static void Install(GameServices* services);
};

}  // namespace dv
