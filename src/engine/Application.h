#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AppOptions.h"
#include "engine/Clock.h"
#include "engine/Game.h"

namespace dv {

class Audio;
class Input;
class PreferenceStore;
class Random;
class RenderTarget;
class Scheduler;
class TextInput;
class TextureCache;
class World;

// Runs a game: SDL, the window or the headless surface, the clock, the
// fixed-step loop, input, drawing, screenshots, pause and quit.
//
// Windowed, every simulation step is one frame of the world at 1/60 s and
// wall time decides how many steps run before each drawn frame (at most a few
// after a stall). Headless, a frame is drawn only when a screenshot is due, so
// a step goes straight to the next moment anything happens (EventStepper),
// still on the 1/60 s grid; the steps run back to back or paced to --speed.
class Application {
public:
    static constexpr double kStepSeconds = kFrameSeconds;

    // `storageName` names the per-user data folder; a run without one needs --data-dir.
    explicit Application(AppOptions options, std::string title = {}, std::string storageName = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application, for behaviours that need a service; null when none runs.
    static Application* Current();

    // Boots the game and runs until it quits; answers the process exit code.
    int Run(const Game& game);
    // Ends the run after the current frame (quit hooks run first).
    void Quit() { quitRequested_ = true; }

    const AppOptions& Options() const { return options_; }
    World& GetWorld() { return *world_; }
    Clock& GetClock() { return *clock_; }
    Random& GetRandom() { return *random_; }
    Input& GetInput() { return *input_; }
    TextInput& GetTextInput() { return *textInput_; }
    // Routines and tweens; behaviours reach it as Scheduler::Of(GetWorld()).
    Scheduler& GetScheduler() { return *scheduler_; }
    PreferenceStore& Preferences() { return *preferences_; }
    TextureCache& Textures() { return *textures_; }
    Audio& GetAudio() { return *audio_; }
    // Folder for saves and settings, ending in a separator.
    const std::string& DataDir() const { return dataDir_; }
    uint64_t Seed() const { return seed_; }
    // Simulated seconds since the first step.
    double SimulatedSeconds() const { return simulated_; }
    bool Paused() const { return paused_; }

    // Frames drawn per second at most (windowed; vsync may cap it lower). The
    // simulation step stays 1/60 s whatever this is.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }
    // Keeps the display from dimming or locking while the game runs.
    void SetNeverSleep(bool neverSleep);

    // Something outside the world that acts on the frames (the bot): answers
    // the simulated second of the next frame it needs, so a headless step never
    // jumps past it.
    void AddWakeSource(std::function<double()> nextNeeded);

private:
    struct Impl;

    void RunWindowed();
    void RunHeadless();
    void RunGallery();
    void Step(int64_t frames = 1);
    // The simulated second of the next input, screenshot or quit.
    double NextOutsideEvent() const;
    void PumpEvents();
    void SetPaused(bool paused);
    void DrawFrame();
    void TakeDueScreenshots();

    AppOptions options_;
    std::string title_;
    std::string dataDir_;
    uint64_t seed_ = 0;
    double simulated_ = 0;
    uint64_t steps_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool failed_ = false;
    size_t nextScreenshot_ = 0;
    int targetFrameRate_ = 60;
    std::vector<std::function<double()>> wakeSources_;

    std::unique_ptr<Impl> impl_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<TextInput> textInput_;
    std::unique_ptr<Audio> audio_;
};

// Parses the command line (the engine's flags and the game's), then runs the
// game; answers the exit code: 0 after a normal quit, 2 for bad arguments,
// 1 when the run failed.
int RunApplication(int argc, const char* const* argv, const Game& game);

}  // namespace dv
