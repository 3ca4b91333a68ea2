#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "engine/FilePreferenceStore.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// A new player agrees to the privacy panel, buys the first shaft with the
// starting cash and then taps the digger, the elevator operator and a
// transporter every few seconds: the ore goes the whole way round more than
// once and the saved cash ends above what the player started with.
TEST(MineScript, BuyingTheFirstShaftAndTappingThroughDeliveriesEarnsCash) {
    const fs::path dir = fs::path(testing::TempDir()) / ("mine_script_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string events = R"({"at": 1.0, "tap": "Canvas/UserData/Panel/StartGameBut"},)"
                         R"({"at": 4.0, "tap": "Corridors/CorridorLevel/InitGroup/ButtonNewShaft"})";
    // The elevator shows once the first load reaches the box, the warehouse
    // once the elevator first unloads; a tap on a hidden station would fail the run.
    const auto tap = [&events](int at, const char* target) {
        events += R"(,{"at": )" + std::to_string(at) + R"(, "tap": ")" + target + R"("})";
    };
    for (int t = 5; t < 170; t += 3) {
        tap(t, "Corridors/CorridorLevel/Workers/CorridorWorker");
        if (t >= 20) tap(t + 1, "Elevator/ElevatorWorker");
        if (t >= 50) tap(t + 2, "Ground/Workers/GroundWorker");
    }
    std::ofstream(dir / "script.json") << R"({"events": [)" << events << "]}";

    const int exitCode =
        test::RunGame({"--headless", "--speed", "max", "--seed", "7", "--quit-after", "175", "--script",
                       (dir / "script.json").string(), "--data-dir", (dir / "data").string()})
            .exitCode;
    ASSERT_EQ(exitCode, 0);

    FilePreferenceStore store(dir / "data");
    const SavegameData save = ReadSavegameJson(store.GetString(PLAYER_PEF::SAVE_GAME_DATA));
    ASSERT_FALSE(save.Mines.empty());
    const MineSavegame& mine = save.Mines[0];
    ASSERT_GE(mine.CorridorLevel.size(), 1u);
    EXPECT_EQ(mine.CorridorLevel[0], 1);
    EXPECT_GE(mine.ElevatorLevel, 1);
    EXPECT_GE(mine.GroundLevel, 1);
    EXPECT_GT(mine.MineLastTimeVisit, 0);
    EXPECT_GT(save.Continents[ContinentType::Grass].Cash,
              SavegameData{}.Continents[ContinentType::Grass].Cash);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dv
