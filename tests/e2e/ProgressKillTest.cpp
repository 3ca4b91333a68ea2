// A prestige and a mine purchase across a killed game: the binary is killed
// with SIGKILL as it starts to pay and again once the result has been written,
// and the saved file read. Either the price was paid and the mine restarted
// (with the reward) or bought, or nothing happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "engine/FilePreferenceStore.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrestigeNotice = "Canvas/TopMenu/ButtonPrestigeMine";
constexpr const char* kPrestigeButton =
    "GameController/DialogController/DialogPrestige/Content/PrestigeButton";
// Data/Mine: the first prestige of the first mine costs 1e20 and brings 50 super cash.
constexpr double kCost = 1e20;
constexpr double kSuperCash = 50;
constexpr double kStartCash = 3e20;
constexpr const char* kMapButton = "Canvas/TopMenu/ButtonWorldmap";
constexpr const char* kSecondArea = "WorldMapCanvas/Map/Background/Areas/Area1";
// Data/Mine: the second mine costs 5e16.
constexpr double kMinePrice = 5e16;

class ProgressKill : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("prestige_" + std::to_string(getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteStart();
    }
    void TearDown() override { fs::remove_all(dir); }

    void WriteStart() const {
        SavegameData save;
        save.Mines.resize(1);
        // Five shafts: the prestige notice shows to a player that far on.
        save.Mines[0].CorridorLevel = {30, 30, 30, 30, 30};
        save.Mines[0].ElevatorLevel = 30;
        save.Mines[0].GroundLevel = 30;
        save.Continents[ContinentType::Grass].Cash = kStartCash;
        FilePreferenceStore store(dir.string());
        store.SetInt(PLAYER_PEF::DISPLAY, 1);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    }

    SavegameData Saved() const {
        const FilePreferenceStore store(dir.string());
        return ReadSavegameJson(store.GetString(PLAYER_PEF::SAVE_GAME_DATA));
    }

    // Taps `first` at 2 s and `second` at 3 s.
    void WriteScript(const char* first, const char* second) const {
        std::ofstream(dir / "script.json") << R"({"events": [{"at": 2, "tap": ")" << first
                                           << R"("}, {"at": 3, "tap": ")" << second << R"("}]})";
    }

    std::string KillWhen(const std::string& marker) const {
        return test::KillWhen(dir.string(), (dir / "script.json").string(), marker);
    }

    // Paid, restarted and credited, or none of them.
    void ExpectAllOrNothing(const std::string& log) const {
        const SavegameData saved = Saved();
        const double cash = saved.Continents[ContinentType::Grass].Cash;
        const int count = saved.Mines.at(0).PrestigeCount;
        if (count == 0) {
            EXPECT_GE(cash, kStartCash) << log;
            EXPECT_EQ(saved.SuperCash, 0) << log;
            EXPECT_EQ(saved.Mines[0].CorridorLevel.size(), 5u) << log;
        } else {
            EXPECT_EQ(count, 1) << log;
            EXPECT_LT(cash, kStartCash - kCost / 2) << log;
            EXPECT_EQ(saved.SuperCash, kSuperCash) << log;
            EXPECT_LE(saved.Mines[0].CorridorLevel.size(), 1u) << "the old shafts went with the prestige\n"
                                                               << log;
        }
    }

    fs::path dir;
};

TEST_F(ProgressKill, KilledAsThePrestigePaysThenAfterItWasWritten) {
    WriteScript(kPrestigeNotice, kPrestigeButton);
    ExpectAllOrNothing(KillWhen("prestige: paying"));
    WriteStart();
    const std::string written = KillWhen("prestige: mine 0 now at count 1, saved");
    ASSERT_NE(written.find("now at count 1"), std::string::npos) << written;
    ExpectAllOrNothing(written);
    EXPECT_EQ(Saved().Mines.at(0).PrestigeCount, 1);
}

TEST_F(ProgressKill, KilledAsTheNextMineIsPaidForThenAfterItWasWritten) {
    WriteScript(kMapButton, kSecondArea);
    const auto expectPaidAndOwnedOrNeither = [&](const std::string& log) {
        const SavegameData saved = Saved();
        const double cash = saved.Continents[ContinentType::Grass].Cash;
        if (saved.Mines.size() == 1) {
            EXPECT_EQ(saved.CurrentMineUnlocked, 0) << log;
            EXPECT_GE(cash, kStartCash) << log;
        } else {
            ASSERT_EQ(saved.Mines.size(), 2u) << log;
            EXPECT_EQ(saved.CurrentMineUnlocked, 1) << log;
            EXPECT_LT(cash, kStartCash - kMinePrice / 2) << log;
        }
    };
    expectPaidAndOwnedOrNeither(KillWhen("worldmap: buying mine 1"));
    WriteStart();
    const std::string written = KillWhen("worldmap: entering mine 1, saved");
    ASSERT_NE(written.find("entering mine 1"), std::string::npos) << written;
    expectPaidAndOwnedOrNeither(written);
    EXPECT_EQ(Saved().Mines.size(), 2u);
}

}  // namespace
}  // namespace dv::test
