// The bot with the next mine's price in hand: it opens the world map from the
// menu, buys the mine and plays on there, and the save holds both mines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "engine/FilePreferenceStore.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

TEST(AutoplayNextMine, TheBotBuysTheNextMineOnceItsCashCoversIt) {
    const fs::path dir = fs::path(testing::TempDir()) / ("autoplay_mine_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        SavegameData save;
        save.Mines.resize(1);
        save.Mines[0].CorridorLevel = {5, 5, 5};
        save.Mines[0].ElevatorLevel = 5;
        save.Mines[0].GroundLevel = 5;
        // Data/Mine: the second mine costs 5e16.
        save.Continents[ContinentType::Grass].Cash = 6e16;
        FilePreferenceStore store(dir.string());
        store.SetInt(PLAYER_PEF::DISPLAY, 1);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    }
    const GameRun run = RunGame(
        {"--headless", "--seed", "2", "--speed", "max", "--autoplay", "120", "--data-dir", dir.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("mine 1 bought"), std::string::npos) << run.errors;
    const FilePreferenceStore store(dir.string());
    const SavegameData saved = ReadSavegameJson(store.GetString(PLAYER_PEF::SAVE_GAME_DATA));
    ASSERT_EQ(saved.Mines.size(), 2u);
    EXPECT_EQ(saved.CurrentMine, 1);
    EXPECT_LT(saved.Continents[ContinentType::Grass].Cash, 6e16 - 5e16 + 1e16) << "paid for";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dv::test
