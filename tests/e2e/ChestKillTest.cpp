// A chest opened in a game that is then killed with SIGKILL: before the tap,
// the moment the chest is opened and in the middle of its opening sequence.
// Started again on the same data folder, the game finds the chest either
// still closed with no part credited, or gone with every one of its parts
// credited — never both, never neither.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "SavedGame.h"
#include "data/DataTables.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "engine/FilePreferenceStore.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChestButton = "Canvas/TopMenu/ButtonShowChest/Button";
// With only a Rare chest held, the Rare view stands alone in the middle of the row.
constexpr const char* kRareChest = "GameController/DialogController/OpenChest/Content/ChestRow/Chest1";
constexpr const char* kDialogShown = "chests: the chest dialog shows 1 chests";
constexpr const char* kOpened = "chests: opened a Rare chest and saved it";

const DataTables& Tables() {
    static const DataTables tables = DataTables::Load(DEEPVEIN_SOURCE_ASSETS);
    return tables;
}

// Every part the cards hold, their levels counted as the parts they took.
int PartsWorth(const SavegameData& save) {
    int worth = 0;
    for (const auto& [id, card] : save.CollectibleSavegames) {
        const auto& levels = Tables().CollectibleLevelsDictionary.At(id);
        for (int level = 2; level <= card.Level; ++level) worth += levels.At(level)->PartsRequired;
        if (card.Level >= 1 && id % 10 != 0) worth += levels.At(1)->PartsRequired;
        worth += card.Parts;
    }
    return worth;
}

int RareChests(const SavegameData& save) {
    const int* count = save.ChestSavegames.Find(1);
    return count ? *count : 0;
}

class ChestKill : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("chest_" + std::to_string(getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        SavegameData save = AwayMine(5);
        save.UnlockedWorkshop = true;
        save.HasOpenTutorialChest = true;
        save.ChestSavegames.Set(1, 1);
        FilePreferenceStore store(dir);
        store.SetInt(PLAYER_PEF::DISPLAY, 1);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Script(const std::vector<std::pair<double, std::string>>& taps) {
        const std::string path = (dir / ("script" + std::to_string(scripts_++) + ".json")).string();
        std::ofstream out(path);
        out << R"({"events": [)";
        for (size_t i = 0; i < taps.size(); ++i)
            out << (i ? "," : "") << R"({"at": )" << taps[i].first << R"(, "tap": ")" << taps[i].second
                << "\"}";
        out << "]}";
        return path;
    }

    // Runs the game until `marker` has been written, waits `afterMs`, then kills it.
    std::string KillAfter(const std::string& marker, const std::string& script, int afterMs = 0) {
        const GameChild child = SpawnGame({"--headless", "--seed", "3", "--speed", "4", "--quit-after", "60",
                                           "--data-dir", dir.string(), "--script", script});
        EXPECT_GE(child.pid, 0);
        std::string text = ReadUntil(child.stderrFd, marker);
        // The rest of the marker's line: what it says is written by then.
        const size_t at = text.find(marker);
        if (at != std::string::npos && text.find('\n', at) == std::string::npos)
            text += ReadUntil(child.stderrFd, "\n");
        if (afterMs > 0) usleep(static_cast<useconds_t>(afterMs) * 1000);
        kill(child.pid, SIGKILL);
        EXPECT_EQ(WaitGame(child), -SIGKILL) << "the game ended before " << marker << ":\n" << text;
        return text;
    }

    SavegameData Saved() const { return LoadSavedGame(dir).value().data; }

    fs::path dir;

private:
    int scripts_ = 0;
};

TEST_F(ChestKill, KilledBeforeTheChestIsTappedItIsStillClosed) {
    const int before = PartsWorth(Saved());
    KillAfter(kDialogShown, Script({{2.0, kChestButton}}));
    EXPECT_EQ(RareChests(Saved()), 1);
    EXPECT_EQ(PartsWorth(Saved()), before);
}

TEST_F(ChestKill, KilledAsTheChestOpensOrDuringItsSequenceItIsSpentAndCreditedOnce) {
    const int parts = Tables().ChestDictionary.At(1)->PartsInChest;
    for (int afterMs : {0, 150, 400}) {
        SCOPED_TRACE("killed " + std::to_string(afterMs) + " ms after the opening");
        SetUp();
        const int before = PartsWorth(Saved());
        const std::string log =
            KillAfter(kOpened, Script({{2.0, kChestButton}, {2.6, kRareChest}, {3.0, kRareChest}}), afterMs);
        ASSERT_NE(log.find(kOpened), std::string::npos) << log;
        EXPECT_EQ(RareChests(Saved()), 0);
        EXPECT_EQ(PartsWorth(Saved()), before + parts);

        // Started again and played a while: nothing is credited twice.
        const GameRun again = RunGame(
            {"--headless", "--seed", "3", "--speed", "max", "--quit-after", "4", "--data-dir", dir.string()});
        EXPECT_EQ(again.exitCode, 0) << again.errors;
        EXPECT_EQ(again.errors.find("chests: opened"), std::string::npos);
        EXPECT_EQ(RareChests(Saved()), 0);
        EXPECT_EQ(PartsWorth(Saved()), before + parts);
    }
}

}  // namespace
}  // namespace dv::test
