// The mine scene at its largest: all 30 shafts bought, every station with a manager, so every digger,
// the elevator and the transporters work without taps. Figures, each measured in this process:
// drawing one frame of it (software renderer, full 1080 x 1920 canvas, the camera halfway down the
// column) in screens of pixels (a full-canvas opaque picture drawn once), and how fast the game
// simulates it, in simulated seconds per wall second: every 1/60 s frame stepped, as windowed play
// runs, and headless, jumping from one moment something happens to the next, as --speed max runs.
#include <benchmark/benchmark.h>

#include "EmptyFrameStage.h"
#include "RatioReporter.h"
#include "data/DataManager.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "mine/MineController.h"
#include "shell/ShellStage.h"

namespace dv {
namespace {

constexpr int kShafts = 30;
constexpr int kFramesPerSimulatedSecond = 60;
// Manager ids of the shipped table, one per area.
constexpr int kShaftManager = 21, kWarehouseManager = 0, kElevatorManager = 30;

void SaveFullManagedMine(MemoryPreferenceStore& store) {
    SavegameData save;
    save.Mines.resize(1);
    MineSavegame& mine = save.Mines[0];
    mine.CorridorLevel.assign(kShafts, 200);
    mine.ElevatorLevel = 600;
    mine.GroundLevel = 600;
    // Just delivered: no idle offer covers the scene.
    mine.MineLastTimeVisit = test::kStageStart;
    for (int tier = 1; tier <= kShafts; ++tier) {
        mine.CorridorManagerDictionary.Set(tier, ManagerSavegame{kShaftManager, "", tier, 0});
        mine.SetCorridorSavegame(tier, tier);
    }
    mine.CorridorManagerOrder = kShafts + 1;
    mine.ElevatorManagerDictionary.Set(0, ManagerSavegame{kElevatorManager, "", 0, 0});
    mine.ElevatorCurrentManager = 0;
    mine.ElevatorManagerOrder = 1;
    mine.GroundManagerDictionary.Set(0, ManagerSavegame{kWarehouseManager, "", 0, 0});
    mine.GroundCurrentManager = 0;
    mine.GroundManagerOrder = 1;
    save.Continents[ContinentType::Grass].Cash = 1e6;
    store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
}

// The game booted into that mine and run until its stations are all under way.
struct FullMineStage {
    test::ShellStage game{SaveFullManagedMine};

    FullMineStage() {
        game.BootIntoMine();
        game.Run(20);
        if (GameObject* camera = game.GetWorld().Find("Main Camera"))
            camera->GetTransform().SetLocalPosition({0, MineController::GetPositionAtTier(kShafts / 2)});
    }
    // The scene is what it claims: every shaft there, and cash coming in.
    bool Working() {
        auto* mine = game.GetWorld().FindObjectOfType<MineController>();
        const double before = game.Data().GrassCash();
        game.Run(5);
        return mine && mine->Column().NumberActiveCorridor() == kShafts && game.Data().GrassCash() > before;
    }
};

using bench::ScreenOfPixels;
BENCHMARK(ScreenOfPixels)->Unit(benchmark::kMillisecond)->Repetitions(5);

void FullMineFrame(benchmark::State& state) {
    FullMineStage stage;
    bench::SoftwareCanvas canvas;
    if (!stage.Working()) state.SkipWithError("the 30-shaft mine is not working");
    // The first frames load the fonts and rasterise every picture once; a running game has done that.
    for (int frame = 0; frame < 3; ++frame) canvas.Draw(stage.game.GetWorld());
    for (auto _ : state) {
        stage.game.Frame();
        canvas.Draw(stage.game.GetWorld());
    }
}
BENCHMARK(FullMineFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One iteration is one simulated second, every frame stepped (as windowed play runs).
void FullMineSimulatedSecond(benchmark::State& state) {
    FullMineStage stage;
    if (!stage.Working()) state.SkipWithError("the 30-shaft mine is not working");
    for (auto _ : state)
        for (int frame = 0; frame < kFramesPerSimulatedSecond; ++frame) stage.game.Frame();
}
BENCHMARK(FullMineSimulatedSecond)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One iteration is one simulated minute as a headless run plays it, from one moment something happens
// to the next.
void FullMineUnwatchedMinute(benchmark::State& state) {
    FullMineStage stage;
    if (!stage.Working()) state.SkipWithError("the 30-shaft mine is not working");
    for (auto _ : state) stage.game.RunUnwatched(60);
}
BENCHMARK(FullMineUnwatchedMinute)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace dv

int main(int argc, char** argv) {
    dv::Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
    return dv::bench::RunWithFigures(argc, argv, [](const dv::bench::RatioReporter& r) {
        dv::bench::PrintRatio(r, "30-shaft managed mine frame, drawn, in screens of pixels (medians; goal <= 8)",
                              "FullMineFrame", "ScreenOfPixels");
        if (const auto ms = r.Time("FullMineSimulatedSecond"); ms && *ms > 0)
            dv::bench::PrintFigure(
                "30-shaft managed mine, every frame stepped, simulated seconds per wall second (median)",
                1000.0 / *ms, "x");
        if (const auto ms = r.Time("FullMineUnwatchedMinute"); ms && *ms > 0)
            dv::bench::PrintFigure(
                "30-shaft managed mine, headless, simulated seconds per wall second (median; goal >= 100,000)",
                60 * 1000.0 / *ms, "x");
        const auto stepped = r.Time("FullMineSimulatedSecond"), unwatched = r.Time("FullMineUnwatchedMinute");
        if (stepped && unwatched && *unwatched > 0)
            dv::bench::PrintFigure("30-shaft managed mine, every frame stepped / headless, per simulated second",
                                   60 * *stepped / *unwatched, "x");
    });
}
