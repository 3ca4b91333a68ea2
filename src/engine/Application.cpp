#include "engine/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/EventStepper.h"
#include "engine/FilePreferenceStore.h"
#include "engine/FixedStep.h"
#include "engine/FixedStepClock.h"
#include "engine/Gallery.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Painter.h"
#include "engine/Random.h"
#include "engine/RenderTarget.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/Script.h"
#include "engine/SdlSystem.h"
#include "engine/Signals.h"
#include "engine/TextCache.h"
#include "engine/TextInput.h"
#include "engine/TextureCache.h"
#include "engine/World.h"
#include "engine/ui/UiLayout.h"

namespace dv {
namespace {

// Set as the constructor's last act, so a constructor that throws never publishes a half-built
// application.
Application* g_current = nullptr;

using WallClock = std::chrono::steady_clock;

std::string ResolveDataDir(const std::string& requested, const std::string& storageName) {
    if (!requested.empty()) {
        std::filesystem::create_directories(requested);
        std::string dir = std::filesystem::absolute(requested).string();
        if (dir.back() != '/') dir += '/';
        return dir;
    }
    if (storageName.empty()) throw std::runtime_error("no folder for saves: give --data-dir");
    char* pref = SDL_GetPrefPath(storageName.c_str(), storageName.c_str());
    if (!pref) throw std::runtime_error(std::string("no folder for saves: ") + SDL_GetError());
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

// Assets are found from the binary's own place: beside it in the build tree,
// in ../share/<storage name>/assets once installed (bin/ and share/ of one
// prefix, wherever the prefix is). Never from the working folder, so a game
// started from its menu entry finds them as well. A binary without either (a
// test program) keeps the root it was given.
void UseAssetsBesideBinary(const std::string& storageName) {
    char* base = SDL_GetBasePath();
    if (!base) return;
    const std::filesystem::path binDir = base;
    SDL_free(base);
    std::vector<std::filesystem::path> candidates{binDir / "assets"};
    if (!storageName.empty()) {
        std::string folder = storageName;
        std::transform(folder.begin(), folder.end(), folder.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        candidates.push_back(binDir.parent_path().parent_path() / "share" / folder / "assets");
    }
    for (const auto& root : candidates) {
        std::error_code ec;
        if (std::filesystem::is_directory(root, ec)) {
            Resources::SetRoot(root.lexically_normal());
            log::Info("assets from {}", Resources::Root().string());
            return;
        }
    }
}

}  // namespace

struct Application::Impl {
    explicit Impl(bool headless) : sdl(headless) {}
    SdlSystem sdl;
    std::function<void(int64_t frames)> beginClockFrames;
    std::optional<ScriptPlayer> script;
    // Touch and mouse are one pointer: the first finger down owns it until it lifts.
    std::optional<SDL_FingerID> finger;
    bool background = false;  // the phone's app life cycle
    bool minimised = false;
    bool focusLost = false;
};

Application::Application(AppOptions options, std::string title, std::string storageName)
    : options_(std::move(options)), title_(std::move(title)) {
    impl_ = std::make_unique<Impl>(options_.headless);
    InstallQuitSignals();
    dataDir_ = ResolveDataDir(options_.dataDir, storageName);
    UseAssetsBesideBinary(storageName);

    seed_ = options_.seed ? *options_.seed : std::random_device{}();
    log::Info("seed {} (replay with --seed {})", seed_, seed_);
    random_ = std::make_unique<Random>(seed_);

    const Ticks offset = TicksFromSeconds(options_.timeOffsetSeconds);
    if (options_.headless) {
        auto clock = std::make_unique<SystemClock>(
            SystemClock::Simulated(AddTicks(SystemClock::SystemNowTicks(), offset), kStepSeconds));
        impl_->beginClockFrames = [c = clock.get()](int64_t frames) { c->BeginFrames(frames); };
        clock_ = std::move(clock);
        target_ = RenderTarget::CreateHeadless();
    } else {
        auto clock = std::make_unique<FixedStepClock>(kStepSeconds, offset);
        // Windowed play keeps single steps: every one of them may be drawn.
        impl_->beginClockFrames = [c = clock.get()](int64_t) { c->BeginFrame(); };
        clock_ = std::move(clock);
        target_ = RenderTarget::CreateWindowed(title_);
    }
    textures_ = std::make_unique<TextureCache>(target_->Renderer(), [](std::string_view path) {
        const auto file = Resources::Find(path, {".png"});
        return file ? file->string() : std::string{};
    });
    if (!options_.fontFile.empty()) textures_->Text().Fonts().SetFontFile(options_.fontFile);
    // Headless runs play nothing: the audio keeps its bookkeeping without a device.
    audio_ = std::make_unique<Audio>(Audio::Options{!options_.headless, 16});
    preferences_ = std::make_unique<FilePreferenceStore>(dataDir_);
    world_ = std::make_unique<World>();
    scheduler_ = std::make_unique<Scheduler>(*clock_);
    scheduler_->Attach(*world_);
    input_ = std::make_unique<Input>([this] { return DrawList::CollectTargets(*world_, *textures_); });
    world_->AddFrameHook(FramePhase::Input, [this](double) { input_->BeginFrame(); });
    textInput_ = std::make_unique<TextInput>();
    world_->AddFrameHook(FramePhase::Input, [this](double) { textInput_->BeginFrame(); });
    world_->AddFrameHook(FramePhase::Render, [this](double) { LayOutCanvases(*world_); });

    if (!options_.scriptPath.empty()) {
        impl_->script.emplace(LoadScript(options_.scriptPath), [this](const std::string& path) {
            GameObject* object = world_->Find(path);
            if (!object) return std::optional<PixelPoint>{};
            CameraView view;
            if (auto* camera = world_->FindObjectOfType<Camera>()) view = camera->View();
            return DrawList::ScreenPointOf(*object, *textures_, view);
        });
    }
    std::stable_sort(options_.screenshots.begin(), options_.screenshots.end(),
                     [](const auto& a, const auto& b) { return a.atSeconds < b.atSeconds; });
    g_current = this;
}

Application::~Application() {
    // Cleared before the world goes, so objects destroyed with it get null from Current() rather
    // than an application that is being taken apart. The comparison leaves the pointer alone if
    // another instance has replaced it.
    if (g_current == this) g_current = nullptr;
    // The world's objects go before the textures and the renderer they draw with.
    input_.reset();
    textInput_.reset();
    // Detaching has to happen while the world still exists, so it comes before the world's reset.
    scheduler_->Detach();
    world_.reset();
    scheduler_.reset();
    textures_.reset();
    target_.reset();
}

Application* Application::Current() {
    return g_current;
}

int Application::Run(const Game& game) {
    if (game.prepare) game.prepare(*this);
    if (!options_.galleryDir.empty()) {
        RunGallery();
        return failed_ ? 1 : 0;
    }
    if (!game.windowIcon.empty()) target_->SetWindowIcon(Resources::Find(game.windowIcon));
    if (game.boot) game.boot(*this);
    if (options_.headless)
        RunHeadless();
    else
        RunWindowed();
    log::Info("quitting after {:.2f} simulated seconds, {} frames", simulated_, world_->FrameCount());
    world_->ApplicationQuit();
    if (impl_->script && !impl_->script->Misses().empty()) {
        for (const auto& path : impl_->script->Misses()) log::Error("script: no active object '{}'", path);
        failed_ = true;
    }
    return failed_ ? 1 : 0;
}

void Application::Step(int64_t frames) {
    impl_->beginClockFrames(frames);
    // Counted in steps, so a long run does not drift by a rounding error per step.
    steps_ += static_cast<uint64_t>(clock_->FramesThisStep());
    simulated_ = static_cast<double>(steps_) * kStepSeconds;
    if (impl_->script) {
        for (const PointerAction& action : impl_->script->Step(simulated_)) input_->Enqueue(action);
        for (std::string& text : impl_->script->TakeTyped())
            textInput_->Enqueue({TextInput::Action::Kind::Text, std::move(text)});
    }
    world_->Step(clock_->DeltaTime());
    // A whole number of steps never lands exactly on a decimal time; half a step of slack.
    if (options_.quitAfter && simulated_ + kStepSeconds / 2 >= *options_.quitAfter) Quit();
}

double Application::NextOutsideEvent() const {
    // Input queued during a frame (the bot's finger) reaches the game on the next.
    if (input_->HasQueued() || textInput_->HasQueued()) return simulated_;
    double next = std::numeric_limits<double>::infinity();
    if (impl_->script) next = impl_->script->NextDue(simulated_);
    for (const auto& source : wakeSources_) next = std::min(next, source());
    // The frame before a screenshot's is where a jump stops: the pictured frame is a single step.
    if (nextScreenshot_ < options_.screenshots.size())
        next = std::min(next, options_.screenshots[nextScreenshot_].atSeconds - 1.5 * kStepSeconds);
    if (options_.quitAfter) next = std::min(next, *options_.quitAfter - kStepSeconds / 2);
    return next;
}

void Application::AddWakeSource(std::function<double()> nextNeeded) {
    wakeSources_.push_back(std::move(nextNeeded));
}

void Application::RunHeadless() {
    const auto start = WallClock::now();
    EventStepper stepper(kStepSeconds);
    while (!quitRequested_ && !QuitSignalled()) {
        PumpEvents();
        if (options_.speed) {
            // Ahead of the wall clock times the speed: wait for it.
            const double wall = std::chrono::duration<double>(WallClock::now() - start).count();
            const double ahead = simulated_ / *options_.speed - wall;
            if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(std::min(ahead, 0.05)));
            if (ahead > kStepSeconds / *options_.speed) continue;
        }
        const int64_t frames = options_.everyFrame ? 1
                                                   : stepper.Next(*world_, *scheduler_, clock_->FrameCount(),
                                                                  NextOutsideEvent());
        Step(frames);
        TakeDueScreenshots();
    }
}

// Each sheet gets a scene of its own, its settling frames and one picture;
// the game itself is not booted.
void Application::RunGallery() {
    if (Gallery::Global().Sheets().empty()) {
        // The sheets and the doubles they need are developer aids: a player's build has none.
        log::Error("this build has no gallery sheets; build the dev preset for them");
        failed_ = true;
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(options_.galleryDir, ec);
    for (const GallerySheet& sheet : Gallery::Global().Sheets()) {
        Scene& scene = world_->CreateScene("Gallery " + sheet.name);
        world_->SetActiveScene(scene);
        GameObject* canvas = world_->CreateObject("Canvas", scene);
        canvas->AddComponent<Canvas>();
        sheet.build(*canvas);
        // Placed before the first frame's input, so the sheet's own taps land where it drew things.
        LayOutCanvases(*world_);
        const int frames = std::max(1, static_cast<int>(std::ceil(sheet.settleSeconds / kStepSeconds)));
        for (int i = 0; i < frames; ++i) Step();
        DrawFrame();
        const std::string path =
            (std::filesystem::path(options_.galleryDir) / (sheet.name + ".png")).string();
        if (target_->SavePng(path))
            log::Info("gallery sheet {}", path);
        else
            failed_ = true;
        const std::string name = scene.Name();  // the scene goes with the unload
        world_->UnloadScene(name);
    }
}

void Application::RunWindowed() {
    // A missing speed counts as 1 here just to size the limit below; the loop itself then runs
    // unpaced. Speed 2.5 allows 4 + 3 = 7 steps per frame.
    const double speed = options_.speed.value_or(1.0);
    // Enough steps per frame for the chosen speed, and a few more to catch up a hiccup.
    FixedStep steps(kStepSeconds, 4 + static_cast<int>(std::ceil(speed)));
    auto last = WallClock::now();
    while (!quitRequested_ && !QuitSignalled()) {
        PumpEvents();
        if (paused_) {
            // As on a phone, a paused game does not run: the game saved and
            // stamped the time when it was told, and works out the time away
            // when it resumes. Simulating on would count that time twice.
            SDL_WaitEventTimeout(nullptr, 100);
            // Moving the mark forward keeps the paused time out of the next elapsed value.
            last = WallClock::now();
            continue;
        }
        const auto now = WallClock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        if (options_.speed) {
            // Wall time is scaled before it is cut into steps, so 1/60 s at speed 2 is worth two
            // steps. A quit in the middle of a batch drops the rest of it.
            for (int n = steps.Advance(elapsed * speed); n > 0 && !quitRequested_; --n) Step();
        } else {
            // As fast as it goes, yet still drawn about 60 times a second.
            const auto until = now + std::chrono::duration_cast<WallClock::duration>(
                                         std::chrono::duration<double>(kStepSeconds));
            // Tested after the step, so each frame advances the simulation even when a single step
            // takes longer than the frame.
            do Step();
            while (!quitRequested_ && WallClock::now() < until);
        }
        DrawFrame();
        // Saved before Present, while the picture just drawn is still the current one.
        TakeDueScreenshots();
        target_->Present();
        // Without vsync (or above the display's rate) wait out the rest of the frame.
        if (targetFrameRate_ > 0) {
            // Measured from the start of the frame, so time spent stepping and drawing counts: at
            // 60 fps, 10 ms of work leaves about 6.7 ms to sleep. A moment already past returns at
            // once.
            const auto frameEnd = now + std::chrono::duration_cast<WallClock::duration>(
                                            std::chrono::duration<double>(1.0 / targetFrameRate_));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    if (steps.DroppedSeconds() > 0)
        log::Info("{:.1f} s of stalls were not simulated", steps.DroppedSeconds());
}

void Application::DrawFrame() {
    target_->BeginFrame();
    Painter painter(target_->Renderer(), target_->DrawLetterbox());
    DrawList::Collect(*world_, *textures_).Draw(painter);
}

void Application::TakeDueScreenshots() {
    const auto& shots = options_.screenshots;
    bool drawn = !options_.headless;  // the windowed loop has just drawn this frame
    // Half a step of slack picks the nearest step: a shot asked for at 0.03 s is not due at step 1
    // (0.0167 + 0.0083 = 0.025) but is at step 2. Several shots due together share one drawing.
    while (nextScreenshot_ < shots.size() &&
           shots[nextScreenshot_].atSeconds <= simulated_ + kStepSeconds / 2) {
        if (!drawn) DrawFrame();
        drawn = true;
        // The index moves on whether or not saving works, so a failed shot is not tried again.
        const auto& shot = shots[nextScreenshot_++];
        if (target_->SavePng(shot.path))
            log::Info("screenshot {} at {:.2f} s", shot.path, simulated_);
        else
            failed_ = true;
    }
}

void Application::SetNeverSleep(bool neverSleep) {
    if (neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Application::SetPaused(bool paused) {
    // Several window events can report the same state; the audio and the world hear about real
    // changes only.
    if (paused == paused_) return;
    paused_ = paused;
    audio_->SetAppPaused(paused);
    world_->ApplicationPause(paused);
}

namespace {

// The desktop's stand-in for a pinch: + (also = on the same key, and the keypad's) and -.
std::optional<PointerAction::Kind> ZoomKeyFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return PointerAction::Kind::ZoomIn;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return PointerAction::Kind::ZoomOut;
        default:
            return std::nullopt;
    }
}

}  // namespace

void Application::PumpEvents() {
    using K = PointerAction::Kind;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        const Letterbox box = target_->InputLetterbox();
        textInput_->SetLetterbox(box);
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                impl_->background = true;
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                impl_->background = false;
                SetPaused(impl_->minimised || impl_->focusLost);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        impl_->minimised = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        impl_->minimised = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        impl_->focusLost = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        impl_->focusLost = false;
                        break;
                    default:
                        break;
                }
                SetPaused(impl_->background || impl_->minimised || impl_->focusLost);
                break;
            case SDL_TEXTINPUT:
                textInput_->Enqueue({TextInput::Action::Kind::Text, e.text.text});
                break;
            case SDL_TEXTEDITING:
                textInput_->Enqueue({TextInput::Action::Kind::Composition, e.edit.text, e.edit.start});
                break;
            case SDL_KEYDOWN:
                // Held editing keys repeat, as they do in any text box.
                if (textInput_->Active())
                    if (auto key = EditKeyFor(e.key.keysym.sym, e.key.keysym.mod)) {
                        textInput_->Enqueue({TextInput::Action::Kind::Key, {}, 0, *key});
                        break;
                    }
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    input_->Enqueue({K::Back, {}});
                if (e.key.keysym.sym == SDLK_F11) target_->ToggleFullscreen();
                if (const auto zoom = ZoomKeyFor(e.key.keysym.sym)) input_->Enqueue({*zoom, {}});
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.y != 0) input_->Enqueue({e.wheel.y > 0 ? K::ZoomIn : K::ZoomOut, {}});
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !impl_->finger)
                    input_->Enqueue({K::Down, box.OutputToCanvas({float(e.button.x), float(e.button.y)})});
                break;
            case SDL_MOUSEMOTION:
                if (!impl_->finger)
                    input_->Enqueue({K::Move, box.OutputToCanvas({float(e.motion.x), float(e.motion.y)})});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && !impl_->finger)
                    input_->Enqueue({K::Up, box.OutputToCanvas({float(e.button.x), float(e.button.y)})});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.type == SDL_FINGERDOWN && !impl_->finger) impl_->finger = e.tfinger.fingerId;
                if (impl_->finger != e.tfinger.fingerId) break;
                // Finger positions are fractions of the window.
                const PixelPoint size = target_->InputSize();
                const PixelPoint at = box.OutputToCanvas({e.tfinger.x * size.x, e.tfinger.y * size.y});
                const K kind = e.type == SDL_FINGERDOWN ? K::Down : e.type == SDL_FINGERUP ? K::Up : K::Move;
                input_->Enqueue({kind, at});
                if (kind == K::Up) impl_->finger.reset();
                break;
            }
            default:
                break;
        }
    }
}

int RunApplication(int argc, const char* const* argv, const Game& game) {
    if (argc > 0) log::SetProgramName(std::filesystem::path(argv[0]).filename().string());
    OptionsResult parsed = ParseOptions(argc, argv, game.addOptions, game.description);
    if (parsed.exitCode) {
        std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    try {
        Application app(std::move(parsed.options), game.title, game.storageName);
        return app.Run(game);
    } catch (const std::exception& e) {
        log::Error("{}", e.what());
        return 1;
    }
}

}  // namespace dv
