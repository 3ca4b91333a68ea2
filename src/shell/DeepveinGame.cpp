/*
 * Builds the Game record the engine runs: its names, its command-line options, a prepare step and
 * a boot step. The option parser writes into one BootState that the three callbacks share. Prepare
 * loads the language tables from the chosen asset folder; boot then checks the data tables and
 * scenes, creates the data manager, applies the start settings, installs the services and loads
 * the first scene. Each step leans on the one before it, so the order must stay.
 */
#include "shell/DeepveinGame.h"

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <stdexcept>

#include "data/DataManager.h"
#include "data/TableError.h"
#include "data/names/DataText.h"
#include "data/names/Scene.h"
#include "engine/Application.h"
#include "engine/AssetError.h"
#include "engine/Clock.h"
#include "engine/Languages.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/demo/DemoScene.h"
#include "services/GameServices.h"
#include "services/DesktopNotificationService.h"
#include "services/LoggingNotificationService.h"
#include "shell/DeveloperFlags.h"
#include "shell/LanguageSetting.h"
#include "shell/NotationSetting.h"
#include "shell/TextSizeSetting.h"

namespace dv {
namespace {

// `services` is built from `*notifications` and declared after it; members are destroyed in
// reverse order, so the services go first.
struct BootState {
    bool demo = false;
    std::string assetDir;
    std::string language;
    std::string apiBaseUrl;
    std::string apiCaFile;
    std::unique_ptr<LocalNotificationService> notifications;
    std::optional<GameServices> services;
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    DeveloperOptions developer;
#endif

    // The installed pointer aims into `services`, so it is cleared before that member is
    // destroyed. A run that did not build the services, such as --demo, has nothing to clear.
    ~BootState() {
        if (services) GameServices::Install(nullptr);
    }
};

void LoadLanguages(const BootState& state) {
    // Must come before the first read below, which asks Resources::Root() for the folder. Without
    // --assets the root stays as it was.
    if (!state.assetDir.empty()) Resources::SetRoot(state.assetDir);
    try {
        Languages::Load(Resources::Root() / "Text", DATA_TEXT::SOURCE_LANGUAGE);
    } catch (const AssetError& e) {
        throw std::runtime_error(std::string("a language table cannot be used: ") + e.what());
    }
}

// The scenes are checked after the texts are loaded: their labels name keys that must have a text.
DataTables LoadTablesAndCheckScenes(World& world) {
    try {
        DataTables tables = DataTables::Load(Resources::Root());
        // A scene that cannot be used throws here, before Boot creates the data manager, and not
        // when the player first reaches it.
        for (std::string_view scene : {SCENE::INIT, SCENE::LOAD, SCENE::MINE}) world.CheckScene(scene);
        return tables;
    } catch (const TableError& e) {
        throw std::runtime_error(std::string("a data table cannot be used: ") + e.what());
    } catch (const AssetError& e) {
        throw std::runtime_error(std::string("a scene or template cannot be used: ") + e.what());
    }
}

void Boot(Application& app, BootState& state) {
    World& world = app.GetWorld();
    DataTables tables = LoadTablesAndCheckScenes(world);

    Clock& clock = app.GetClock();
    // The tables are moved into the manager, so `tables` must not be read after this line. The
    // lambda holds the clock by reference, so the application has to outlive its calls.
    DataManager::Create(app.Preferences(), std::move(tables), [&clock] { return clock.NowTicks(); });
    UseStartLanguage(world, state.language);
    UseStartNotation();
    UseStartTextSize();
    // A headless run has no desktop to show reminders on: they are logged.
    if (app.Options().headless)
        state.notifications = std::make_unique<LoggingNotificationService>();
    else
        state.notifications = std::make_unique<DesktopNotificationService>(LibnotifyShow());
    state.services.emplace(GameServices{
        .clock = clock,
        .random = app.GetRandom(),
        .preferences = app.Preferences(),
        .audio = app.GetAudio(),
        .notifications = *state.notifications,
        .setTargetFrameRate = [&app](int fps) { app.SetTargetFrameRate(fps); },
        .setNeverSleep = [&app](bool on) { app.SetNeverSleep(on); },
    });
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    state.services->developer = state.developer;
#endif
    state.services->config = LoadServiceConfig(Resources::Root() / "Config" / "Services.json");
    // The command line wins over the file: an option that was given replaces the loaded value, an
    // empty one leaves it. Loading the file after these two lines would undo them.
    if (!state.apiBaseUrl.empty()) state.services->config.apiBaseUrl = state.apiBaseUrl;
    if (!state.apiCaFile.empty()) state.services->config.caFile = state.apiCaFile;
    // A headless run has no one to read the page, and must not start a browser.
    const bool headless = app.Options().headless;
    // SDL_OpenURL returns 0 on success. A headless run stops at the first test, so SDL is not
    // called, and logs the address as it does after a failed call.
    state.services->openUrl = [headless](const std::string& url) {
        if (headless || SDL_OpenURL(url.c_str()) != 0) log::Info("browser: {} not opened", url);
    };
    state.services->pictures = &app.Textures();
    // Install gets a pointer into the optional inside `state`, which must not be refilled while it
    // is installed. The scene comes last, because its components ask for the services when they
    // wake.
    GameServices::Install(&*state.services);
    world.LoadScene(SCENE::INIT);
}

}  // namespace

Game DeepveinGame() {
    // Each callback below holds a copy of this pointer. The parser writes to the fields by
    // reference, so the state must keep its address until parsing is done.
    auto state = std::make_shared<BootState>();
    Game game;
    game.title = "Deepvein";
    game.description = "Deepvein, a portrait idle mining game";
    // Saves live under ~/.local/share/Deepvein/Deepvein/: players' saves rely on the name.
    game.storageName = "Deepvein";
    game.windowIcon = "Images/UI/AppIcon.png";
    game.addOptions = [state](CLI::App& cli) {
#ifdef DEEPVEIN_DEVELOPER_TOOLS
        AddDeveloperFlags(cli, state->developer);
#endif
        cli.add_flag("--demo", state->demo, "Run the engine's demo scene instead of the game");
        cli.add_option("--assets", state->assetDir,
                       "Folder of the game's assets (default: beside the binary)")
            ->type_name("DIR");
        cli.add_option("--language", state->language,
                       "Show the game in this language for this run (zh-Hans, en); the saved setting stays")
            ->type_name("LANGUAGE");
        cli.add_option(
               "--api-base", state->apiBaseUrl,
               "Base address of the game's web service (https://host:port/), instead of Config/Services.json")
            ->type_name("URL");
        cli.add_option("--api-ca", state->apiCaFile,
                       "Certificate authority to trust for the web service (a self-hosted one's own)")
            ->type_name("FILE");
    };
    game.prepare = [state](Application& app) {
        LoadLanguages(*state);
        // The gallery draws without the game's settings: the language asked for, else the game's own.
        if (!state->language.empty()) UseStartLanguage(app.GetWorld(), state->language);
    };
    game.boot = [state](Application& app) {
        // The demo skips Boot, and with it the data manager, the start settings and the service
        // configuration.
        if (state->demo)
            DemoGame().boot(app);
        else
            Boot(app, *state);
    };
    return game;
}

}  // namespace dv
