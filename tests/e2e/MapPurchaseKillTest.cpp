// A mine bought on the world map and a prestige, each through the game binary
// killed with SIGKILL the moment the purchase starts and the moment it reports
// itself saved: after the kill the saved cash and the saved mines agree, paid
// and owned (or restarted) or neither, and the next start loads them.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "engine/FilePreferenceStore.h"
#include "services/LocalServers.h"

namespace dv::test {
namespace {

// Data/Mine: the second mine costs 5e16; mine number 0's first prestige costs 1e20 and pays 50.
constexpr double kSecondMinePrice = 5e16;
constexpr double kPrestigePrice = 1e20;
constexpr double kPrestigeSuperCash = 50;
constexpr double kStartCash = 3e20;
constexpr double kStartSuperCash = 40;

constexpr const char* kTapMap = R"({"at": 2.0, "tap": "Canvas/TopMenu/ButtonWorldmap"})";
// The second mine's area, for sale.
constexpr const char* kBuyMine = R"({"at": 3.0, "tap": "WorldMapCanvas/Map/Background/Areas/Area1"})";
// The prestige bar, its first row (the mine on screen) and the dialog's button.
constexpr const char* kPrestige =
    R"({"at": 3.0, "tap": "WorldMapCanvas/Map/SideBarPrestige/ButtonPrestige"},
       {"at": 4.0, "tap": "WorldMapCanvas/Map/SideBarPrestige/ScrollView/Content/SidebarPrestigeContent"},
       {"at": 5.0, "tap": "GameController/DialogController/DialogPrestige/Content/PrestigeButton"})";

class MapPurchaseKill : public testing::Test {
protected:
    void SetUp() override {
        dir = ScratchDir("map-purchase-kill");
        SavegameData save;
        save.Mines.resize(1);
        // No managers: nothing is made while the script runs, so the cash moves only by the purchase.
        save.Mines[0].CorridorLevel = {25, 25, 25, 25, 25};
        save.Mines[0].ElevatorLevel = 25;
        save.Mines[0].GroundLevel = 25;
        save.Continents[ContinentType::Grass].Cash = kStartCash;
        save.SuperCash = kStartSuperCash;
        FilePreferenceStore store(Data());
        store.SetInt(PLAYER_PEF::DISPLAY, 1);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Data() const { return (dir / "data").string(); }
    std::string Script() const { return (dir / "script.json").string(); }
    SavegameData Saved() const {
        return ReadSavegameJson(FilePreferenceStore(Data()).GetString(PLAYER_PEF::SAVE_GAME_DATA));
    }
    std::vector<std::string> Args(const char* quitAfter) const {
        return {"--headless", "--speed", "4",        "--quit-after", quitAfter,
                "--data-dir", Data(),    "--script", Script()};
    }
    // The next start, without the script: it loads what the kill left.
    GameRun Restart() const {
        std::ofstream(Script()) << R"({"events": []})";
        return RunGame(Args("3"));
    }
    // Runs the script and kills the game at the marker; false when the marker never came.
    bool KillAt(const std::string& events, const std::string& marker) {
        std::ofstream(Script()) << R"({"events": [)" << kTapMap << ", " << events << "]}";
        const GameChild child = SpawnGame(Args("30"));
        if (child.pid < 0) return false;
        log = ReadUntil(child.stderrFd, marker);
        kill(child.pid, SIGKILL);
        const int status = WaitGame(child);
        return status == -SIGKILL && log.find(marker) != std::string::npos;
    }

    fs::path dir;
    std::string log;
};

TEST_F(MapPurchaseKill, AMineIsPaidAndOwnedOrNeither) {
    for (const char* marker : {"worldmap: buying mine 1", "worldmap: entering mine 1, saved"}) {
        SCOPED_TRACE(marker);
        SetUp();
        ASSERT_TRUE(KillAt(kBuyMine, marker)) << log;
        const SavegameData saved = Saved();
        const double cash = saved.Continents[ContinentType::Grass].Cash;
        if (saved.Mines.size() == 2) {
            EXPECT_EQ(saved.CurrentMineUnlocked, 1);
            EXPECT_DOUBLE_EQ(cash, kStartCash - kSecondMinePrice);
        } else {
            ASSERT_EQ(saved.Mines.size(), 1u);
            EXPECT_EQ(saved.CurrentMineUnlocked, 0);
            EXPECT_DOUBLE_EQ(cash, kStartCash);
        }
        // Reported saved: it is.
        if (std::string(marker).find("saved") != std::string::npos) EXPECT_EQ(saved.Mines.size(), 2u);
        const GameRun again = Restart();
        EXPECT_EQ(again.exitCode, 0) << again.errors;
        EXPECT_EQ(Saved().Mines.size(), saved.Mines.size());
        TearDown();
    }
}

TEST_F(MapPurchaseKill, APrestigeIsPaidAndMadeOrNeither) {
    for (const char* marker : {"prestige: paying", "prestige: mine 0 now at count 1, saved"}) {
        SCOPED_TRACE(marker);
        SetUp();
        ASSERT_TRUE(KillAt(kPrestige, marker)) << log;
        const SavegameData saved = Saved();
        ASSERT_EQ(saved.Mines.size(), 1u);
        const double cash = saved.Continents[ContinentType::Grass].Cash;
        if (saved.Mines[0].PrestigeCount == 1) {
            EXPECT_DOUBLE_EQ(cash, kStartCash - kPrestigePrice);
            EXPECT_DOUBLE_EQ(saved.SuperCash, kStartSuperCash + kPrestigeSuperCash);
            EXPECT_EQ(saved.Mines[0].CorridorLevel.size(), 0u) << "restarted";
        } else {
            EXPECT_EQ(saved.Mines[0].PrestigeCount, 0);
            EXPECT_DOUBLE_EQ(cash, kStartCash);
            EXPECT_DOUBLE_EQ(saved.SuperCash, kStartSuperCash);
            EXPECT_EQ(saved.Mines[0].CorridorLevel.size(), 5u);
        }
        if (std::string(marker).find("saved") != std::string::npos)
            EXPECT_EQ(saved.Mines[0].PrestigeCount, 1);
        const GameRun again = Restart();
        EXPECT_EQ(again.exitCode, 0) << again.errors;
        EXPECT_EQ(Saved().Mines[0].PrestigeCount, saved.Mines[0].PrestigeCount);
        TearDown();
    }
}

}  // namespace
}  // namespace dv::test
