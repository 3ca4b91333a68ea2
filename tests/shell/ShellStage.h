#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "data/DataManager.h"
#include "data/DataTables.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "data/names/Scene.h"
#include "devtools/fakes/FakeClock.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/EventStepper.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "services/GameServices.h"
#include "shell/FakeNotificationService.h"
#include "shell/GameController.h"
#include "shell/IMineController.h"

namespace dv::test {

// The shipped tables, as the game loads them.
inline DataTables ShippedTables() {
    return DataTables::Load(DEEPVEIN_SOURCE_ASSETS);
}

// 2026-12-23 10:00 UTC: far from any date line, so "tomorrow 09:00" is a day ahead.
inline constexpr Ticks kStageStart = TicksFromUnixSeconds(1'798'020'000);

// The game on a headless world: the built assets, a fake clock moved a frame
// at a time, a preference store in memory and recording fakes for the device.
// `prepare` may fill the store before the data manager reads it.
class ShellStage {
public:
    explicit ShellStage(DataTables tables = ShippedTables()) { Init(std::move(tables)); }
    template <class Prepare>
    ShellStage(Prepare prepare, DataTables tables = ShippedTables()) {
        prepare(store);
        Init(std::move(tables));
    }
    ~ShellStage() {
        scheduler.Detach();
        world.reset();
        GameServices::Install(nullptr);
        DataManager::Destroy();
    }
    ShellStage(const ShellStage&) = delete;
    ShellStage& operator=(const ShellStage&) = delete;

    World& GetWorld() { return *world; }
    DataManager& Data() { return DataManager::Instance(); }
    SavegameData& Save() { return DataManager::Instance().SavegameData(); }
    GameController& Game() { return *GameController::Instance(); }

    // Opens the boot scene, as the game's start does.
    void Boot() { world->LoadScene(SCENE::INIT); }
    void Frame(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        world->Step(seconds);
    }
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    // The same span as a headless run nobody watches plays it: each step goes
    // straight to the next frame anything needs (EventStepper).
    void RunUnwatched(double seconds) {
        const double until = clock.Time() + seconds - kFrameSeconds / 2;
        while (clock.Time() < until) {
            const int64_t frames = stepper.Next(*world, scheduler, clock.FrameCount(), until);
            clock.Advance(static_cast<double>(frames) * kFrameSeconds, frames);
            world->Step(clock.DeltaTime());
        }
    }
    // Frames while real time passes too, until `done` says so or four
    // seconds have gone: for answers from servers on local ports.
    template <class Done>
    void RunUntilAnswered(Done done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(4)) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string ActiveScene() const { return world->ActiveScene() ? world->ActiveScene()->Name() : ""; }
    // Boots, agrees to the privacy panel if it shows, and waits for the mine.
    void BootIntoMine() {
        store.SetInt(PLAYER_PEF::DISPLAY, 1);
        Boot();
        Run(1.2);
    }
    // The saved game as the store holds it now.
    std::optional<SavegameData> StoredSave() const {
        if (!store.HasKey(PLAYER_PEF::SAVE_GAME_DATA)) return std::nullopt;
        return ReadSavegameJson(store.GetString(PLAYER_PEF::SAVE_GAME_DATA));
    }

    MemoryPreferenceStore store;
    FakeClock clock{kStageStart};
    Random random{7};
    Audio audio{Audio::Options{false, 16}};
    FakeNotificationService notifications;
    Scheduler scheduler{clock};
    EventStepper stepper{kFrameSeconds};
    std::unique_ptr<World> world = std::make_unique<World>();
    GameServices services{clock, random, store, audio, notifications, {}, {}};

private:
    void Init(DataTables tables) {
        Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
        scheduler.Attach(*world);
        DataManager::Create(store, std::move(tables), [this] { return clock.NowTicks(); });
        GameServices::Install(&services);
    }
};

// A mine scene's controller as the central game object sees it.
class FakeMineController : public Behaviour, public IMineController {
public:
    void UpdateIdleCash() override { ++idleCashUpdates; }
    bool CheckIdleTime() override { return awayLongEnough; }
    void ShowIdleCashGain() override { ++idleCashShown; }
    void SetMainCameraActive(bool active) override { cameraActive = active; }
    std::optional<double> NextPurchaseCashPrice() const override { return nextPrice; }
    void ShowSuperShop() override { ++superShopShown; }

    int idleCashUpdates = 0;
    int idleCashShown = 0;
    int superShopShown = 0;
    bool awayLongEnough = false;
    bool cameraActive = true;
    std::optional<double> nextPrice;
};

// Adds a fake mine controller to the loaded mine scene and registers it.
inline FakeMineController& AddFakeMineController(ShellStage& stage) {
    GameObject* object = stage.GetWorld().CreateObject("MineController");
    auto* controller = object->AddComponent<FakeMineController>();
    stage.Game().SetMineController(*controller);
    return *controller;
}

}  // namespace dv::test
