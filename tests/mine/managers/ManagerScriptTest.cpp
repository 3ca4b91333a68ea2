// The game binary played by taps alone, through the manager and upgrade dialogs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "GameProcess.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "engine/FilePreferenceStore.h"
#include "engine/Ticks.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

const std::string kDialogs = "GameController/DialogController/";
const std::string kCab = "Elevator/ElevatorWorker";
const std::string kCart = "Ground/Workers/GroundWorker";

std::string Shaft(int tier) {
    return "Corridors/CorridorLevel[" + std::to_string(tier - 1) + "]";
}

// The timed gestures of a script; each adds at a time and answers when the next may follow.
class Script {
public:
    void Tap(double at, const std::string& target) {
        Add(R"({"at": )" + std::to_string(at) + R"(, "tap": ")" + target + R"("})");
    }
    // A tap on a canvas point, in canvas pixels.
    void TapAt(double at, int x, int y) {
        Add(R"({"at": )" + std::to_string(at) + R"(, "tap": [)" + std::to_string(x) + ", " +
            std::to_string(y) + "]}");
    }
    // A drag across the screen in canvas pixels, to scroll the mine.
    void Drag(double at, int fromY, int toY) {
        Add(R"({"at": )" + std::to_string(at) + R"(, "drag": {"from": [540, )" + std::to_string(fromY) +
            R"(], "to": [540, )" + std::to_string(toY) + R"(], "seconds": 0.6}})");
    }
    // Opens a station's upgrade dialog from its badge, buys as many levels as
    // the cash reaches and closes it. The close waits out the toast a refusal
    // shows over the dialog's top.
    double Upgrade(double at, const std::string& badge, const std::string& dialog) {
        Tap(at, badge);
        Tap(at + 1, kDialogs + dialog + "/Content/Tabs/Max");
        Tap(at + 2, kDialogs + dialog + "/Content/ButtonLevelUp");
        Tap(at + 6, kDialogs + dialog + "/Background/Group/Close");
        return at + 7;
    }
    // Opens a station's manager dialog from its slot and hires; the first hire
    // of a station without a manager takes the station.
    double Hire(double at, const std::string& slot, const std::string& dialog) {
        Tap(at, slot);
        Tap(at + 1, kDialogs + dialog + "/Content/ButtonHireManager");
        Tap(at + 5, kDialogs + dialog + "/Background/Group/Close");
        return at + 6;
    }
    std::string Json() const { return R"({"events": [)" + events_ + "]}"; }

private:
    void Add(const std::string& event) { events_ += (events_.empty() ? "" : ",") + event; }
    std::string events_;
};

// A fresh mine: the first shaft is bought and worked by hand, raised to level 2
// (which brings the manager slots out), and its manager, the elevator's and
// the warehouse's are hired in turn. From then on every station runs by
// itself: the script buys each next shaft when its cash has come in, hires its
// manager from the new shaft's slot, and spends the rest on levels of the
// elevator, the warehouse and the first shafts. Shafts 4 and 5 lie below the
// screen; the script scrolls down to them and back.
Script FiveManagedShafts(double& end) {
    Script s;
    s.Tap(1.0, "Canvas/UserData/Panel/StartGameBut");
    s.Tap(4.0, Shaft(1) + "/InitGroup/ButtonNewShaft");
    for (int t = 5; t < 110; t += 3) {
        s.Tap(t, Shaft(1) + "/Workers/CorridorWorker");
        if (t >= 20) s.Tap(t + 1, kCab);
        if (t >= 50) s.Tap(t + 2, kCart);
    }
    double t = 112;
    s.Tap(t, Shaft(1) + "/MineGroup/LevelBadge");
    s.Tap(t + 1, kDialogs + "UpgradeCorridor/Content/Tabs/x1");
    s.Tap(t + 2, kDialogs + "UpgradeCorridor/Content/ButtonLevelUp");
    s.Tap(t + 3, kDialogs + "UpgradeCorridor/Background/Group/Close");
    t = s.Hire(t + 4, Shaft(1) + "/MineGroup/Manager", "DialogManagerCorridor");
    for (int i = 0; i < 60; ++i, t += 3) {
        s.Tap(t, kCab);
        s.Tap(t + 1, kCart);
    }
    // The transporters rest at the warehouse door before the elevator's slot,
    // on their way, is tapped.
    for (int i = 0; i < 5; ++i, t += 3) s.Tap(t, kCab);
    t = s.Hire(t, "Elevator/Manager", "DialogManagerElevator");
    for (int i = 0; i < 40; ++i, t += 3) s.Tap(t, kCart);
    t = s.Hire(t + 12, "Ground/Manager", "DialogManagerGround");

    // When each next shaft is bought; the upgrades stop this long before, so its price and its manager's come
    // in.
    const std::map<int, double> purchases = {{2, 600}, {3, 1250}, {4, 1800}, {5, 2500}};
    constexpr double kSaving = 300;
    int bought = 1;
    while (bought < 5) {
        const int next = bought + 1;
        const double buyAt = purchases.at(next);
        if (t >= buyAt) {
            const bool below = next >= 4;
            if (below) s.Drag(t, 1500, 700), t += 2;
            s.Tap(t, Shaft(next) + "/InitGroup/ButtonNewShaft");
            // The second shaft comes with a boost, whose pop-up is tapped away above its picture.
            if (next == 2) s.TapAt(t + 1, 540, 1700);
            t = s.Hire(t + 2, Shaft(next) + "/MineGroup/Manager", "DialogManagerCorridor");
            if (below) s.Drag(t, 600, 1700), t += 2;
            bought = next;
            continue;
        }
        if (buyAt - t < kSaving) {
            t += 5;
            continue;
        }
        t = s.Upgrade(t, "Elevator/LevelBadge", "UpgradeElevator");
        t = s.Upgrade(t, "Ground/LevelBadge", "UpgradeGround");
        for (int tier = 1; tier <= std::min(bought, 3); ++tier)
            t = s.Upgrade(t, Shaft(tier) + "/MineGroup/LevelBadge", "UpgradeCorridor");
        t += 20;
    }
    end = t + 5;
    return s;
}

TEST(ManagerScript, TapsAloneTakeAFreshMineToFiveShaftsWithAManagerOnEveryStation) {
    const fs::path dir = fs::path(testing::TempDir()) / ("manager_script_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    double end = 0;
    std::ofstream(dir / "script.json") << FiveManagedShafts(end).Json();

    // A gesture on an object that is not there (a dialog that did not open, a
    // shaft not bought) fails the run.
    const test::GameRun run =
        test::RunGame({"--headless", "--speed", "max", "--seed", "7", "--quit-after", std::to_string(end),
                       "--script", (dir / "script.json").string(), "--data-dir", (dir / "data").string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    FilePreferenceStore store(dir / "data");
    SavegameData save = ReadSavegameJson(store.GetString(PLAYER_PEF::SAVE_GAME_DATA));
    ASSERT_FALSE(save.Mines.empty());
    MineSavegame& mine = save.Mines[0];
    ASSERT_GE(mine.CorridorLevel.size(), 5u);
    for (int tier = 1; tier <= 5; ++tier) {
        SCOPED_TRACE(tier);
        EXPECT_GE(mine.CorridorLevel[static_cast<size_t>(tier - 1)], 1);
        EXPECT_NE(mine.GetCorridorSavegame(tier), nullptr);
    }
    EXPECT_NE(mine.ElevatorManagerSavegame(), nullptr);
    EXPECT_NE(mine.GroundManagerSavegame(), nullptr);
    // Five hires for five shafts: each went to its own shaft.
    EXPECT_EQ(mine.CorridorManagerDictionary.size(), 5u);
    // Every station is managed, so the mine earns while the game is closed.
    EXPECT_GT(mine.IdleCash, 0);
    fs::remove_all(dir);
}

// A saved mine whose first shaft has a Ready manager: the skill button and the
// slot answer taps through the game's own input and hit test.
TEST(ManagerScript, TheSkillButtonStartsTheSkillAndTheSlotOpensItsDialog) {
    const fs::path dir = fs::path(testing::TempDir()) / ("manager_taps_" + std::to_string(getpid()));
    fs::remove_all(dir);
    {
        SavegameData save;
        save.Mines.resize(1);
        MineSavegame& mine = save.Mines[0];
        mine.CorridorLevel = {2, 0};
        mine.ElevatorLevel = 1;
        mine.GroundLevel = 1;
        mine.CorridorManagerDictionary.Set(0, {21, "NO.1", 0, 0});
        mine.CorridorManagerOrder = 1;
        mine.SetCorridorSavegame(1, 0);
        FilePreferenceStore store(dir / "data");
        store.SetInt(PLAYER_PEF::DISPLAY, 1);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    }
    Script s;
    s.Tap(2, Shaft(1) + "/MineGroup/Manager/EffectButton");
    s.Tap(3, Shaft(1) + "/MineGroup/Manager");
    // Only an open dialog has a close button to tap.
    s.Tap(4, kDialogs + "DialogManagerCorridor/Background/Group/Close");
    std::ofstream(dir / "script.json") << s.Json();

    const test::GameRun run =
        test::RunGame({"--headless", "--speed", "max", "--seed", "7", "--quit-after", "6", "--script",
                       (dir / "script.json").string(), "--data-dir", (dir / "data").string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    FilePreferenceStore store(dir / "data");
    SavegameData save = ReadSavegameJson(store.GetString(PLAYER_PEF::SAVE_GAME_DATA));
    ASSERT_FALSE(save.Mines.empty());
    const ManagerSavegame* manager = save.Mines[0].GetCorridorSavegame(1);
    ASSERT_NE(manager, nullptr);
    // Started about 4 s before the quit saved the game, and still running then
    // (a junior's skill runs 30 s), so the stamp was kept.
    const double beforeQuit = save.LastLoginTime - static_cast<double>(manager->TimeActiveSkill);
    EXPECT_GT(beforeQuit, 3.0 * kTicksPerSecond);
    EXPECT_LT(beforeQuit, 5.0 * kTicksPerSecond);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dv
