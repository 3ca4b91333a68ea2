/*
 * Wraps a game's option and boot callbacks so that a bot can be attached from the command line.
 * Option parsing fills a shared state, and the boot callback, which must run after it, builds the
 * bot there and ties its step and its wake time into the application. The callbacks and the hooks
 * hold that state by shared pointer, so it outlives this call.
 */
#include "autoplay/AutoplayGame.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "autoplay/AutoplayBot.h"
#include "autoplay/Duration.h"
#include "engine/AppOptions.h"
#include "engine/Application.h"
#include "engine/World.h"

namespace dv {
namespace {

struct AutoplayState {
    std::string duration;
    double logEvery = 600;
    std::optional<AutoplayBot> bot;
};

}  // namespace

Game WithAutoplay(Game game) {
    auto state = std::make_shared<AutoplayState>();
    ExtraOptions gameOptions = std::move(game.addOptions);
    game.addOptions = [state, gameOptions](CLI::App& cli) {
        if (gameOptions) gameOptions(cli);
        cli.add_option("--autoplay", state->duration,
                       "Let the bot play for this much game time (90m, 2h, 3d), then close the game")
            ->check([](const std::string& v) -> std::string {
                return ParseDuration(v) ? std::string{} : "must be a positive time such as 90m, 2h or 3d";
            })
            ->type_name("DURATION");
        cli.add_option("--autoplay-log", state->logEvery, "Seconds of game time between progress lines")
            // CLI11's positive-number check lets "nan" through (it is not <= 0).
            ->check([](const std::string& v) -> std::string {
                const auto seconds = ParseSeconds(v);
                return seconds && *seconds > 0 ? std::string{} : "must be a positive number of seconds";
            })
            ->type_name("SECONDS");
    };
    auto boot = std::move(game.boot);
    game.boot = [state, boot](Application& app) {
        if (boot) boot(app);
        // Giving --autoplay-log alone ends here too, so no bot, hook or wake source is added.
        if (state->duration.empty()) return;
        // The option's check has already refused text that ParseDuration rejects, so the
        // dereference finds a value; 2h becomes 7200 seconds.
        state->bot.emplace(app, AutoplaySettings{*ParseDuration(state->duration), state->logEvery});
        // After the engine's input hook: the bot's actions of a step reach the game on the next one.
        app.GetWorld().AddFrameHook(FramePhase::Input, [state](double) { state->bot->Step(); });
        app.AddWakeSource([state] { return state->bot->NextStepNeeded(); });
    };
    return game;
}

}  // namespace dv
