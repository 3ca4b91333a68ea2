// The idle cash across killed and restarted games: the game binary is killed with SIGKILL while its offer
// shows and while the advert break for it runs, started again on the same data folder, and the saved file
// read after each run. However the process ends, the offer is paid exactly once. The device clock set back
// a day and forward again neither takes cash away nor offers the same hours twice.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "SavedGame.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "engine/Clock.h"
#include "engine/FilePreferenceStore.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOffered = "idle: offer of";
constexpr const char* kIdleButton = "GameController/DialogController/DialogIdleCash/Content/ButtonCollect";
constexpr const char* kAdvertButton = "GameController/DialogController/DialogIdleCash/Content/ButtonCollect2";
constexpr const char* kBreakClose = "AdvertBreak/Break/ButtonClose";
constexpr double kStartCash = 1000;

class IdleCashKill : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("idle_" + std::to_string(getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        WriteAwayMine(2 * 3600);
    }
    void TearDown() override {
        unsetenv("DEEPVEIN_ADVERTS");
        fs::remove_all(dir);
    }

    std::string Data() const { return (dir / "data").string(); }

    // One managed mine whose last earning was `awaySeconds` ago, with the privacy consent given.
    void WriteAwayMine(int64_t awaySeconds) {
        SavegameData save = AwayMine(awaySeconds);
        save.Continents[ContinentType::Grass].Cash = kStartCash;
        FilePreferenceStore store(Data());
        store.SetInt(PLAYER_PEF::DISPLAY, 1);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    }

    SavegameData Saved() const {
        const FilePreferenceStore store(Data());
        return ReadSavegameJson(store.GetString(PLAYER_PEF::SAVE_GAME_DATA));
    }

    // A tap script: each (seconds, object path).
    std::string Script(const std::vector<std::pair<double, std::string>>& taps) const {
        const std::string path = (dir / ("script" + std::to_string(scripts_++) + ".json")).string();
        std::ofstream out(path);
        out << R"({"events": [)";
        for (size_t i = 0; i < taps.size(); ++i)
            out << (i ? "," : "") << R"({"at": )" << taps[i].first << R"(, "tap": ")" << taps[i].second
                << "\"}";
        out << "]}";
        return path;
    }

    // Runs the game until its standard error shows `marker`, then kills it; answers what it wrote.
    std::string KillWhen(const std::string& marker, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless",   "--seed", "5",          "--speed", "4",
                                      "--quit-after", "60",     "--data-dir", Data()};
        args.insert(args.end(), extra.begin(), extra.end());
        const GameChild child = SpawnGame(args);
        EXPECT_GE(child.pid, 0);
        std::string text = ReadUntil(child.stderrFd, marker);
        // The rest of the marker's line: what it says is written by then.
        const size_t at = text.find(marker);
        if (at != std::string::npos && text.find('\n', at) == std::string::npos)
            text += ReadUntil(child.stderrFd, "\n");
        kill(child.pid, SIGKILL);
        EXPECT_EQ(WaitGame(child), -SIGKILL) << "the game ended before " << marker << ":\n" << text;
        return text;
    }

    fs::path dir;

private:
    mutable int scripts_ = 0;
};

TEST_F(IdleCashKill, KilledWhileTheOfferShowsThePlainAmountIsPaidOnce) {
    const std::string first = KillWhen(kOffered);
    const SavegameData paid = Saved();
    const double offer = paid.Mines.at(0).PendingIdleOffer;
    ASSERT_GT(offer, 0) << first;
    EXPECT_NEAR(offer, paid.Mines[0].IdleCash * 7200, paid.Mines[0].IdleCash * 5);
    EXPECT_DOUBLE_EQ(paid.Continents[ContinentType::Grass].Cash, kStartCash + offer)
        << "paid and written the moment it showed";

    // Started again: the same offer comes back, and nothing of it is paid again.
    const std::string second = KillWhen(kOffered);
    EXPECT_NE(second.find(", 0 of it paid now"), std::string::npos) << second;
    EXPECT_DOUBLE_EQ(Saved().Continents[ContinentType::Grass].Cash, kStartCash + offer);
    EXPECT_DOUBLE_EQ(Saved().Mines.at(0).PendingIdleOffer, offer);

    // Closed this time: settled for good.
    KillWhen("idle: offer closed", {"--script", Script({{2.0, kIdleButton}})});
    EXPECT_DOUBLE_EQ(Saved().Continents[ContinentType::Grass].Cash, kStartCash + offer);
    EXPECT_DOUBLE_EQ(Saved().Mines.at(0).PendingIdleOffer, 0);
}

TEST_F(IdleCashKill, KilledDuringItsAdvertBreakTheAdvertStillPaysOnlyOnce) {
    setenv("DEEPVEIN_ADVERTS", "break", 1);
    KillWhen("ads: advert for placement 10004416", {"--script", Script({{2.0, kAdvertButton}})});
    const SavegameData paid = Saved();
    const double offer = paid.Mines.at(0).PendingIdleOffer;
    ASSERT_GT(offer, 0);
    EXPECT_DOUBLE_EQ(paid.Continents[ContinentType::Grass].Cash, kStartCash + offer)
        << "the plain amount, and no more without the advert";

    // Again, and this time the break is sat through and closed: the advert pays the doubling once.
    KillWhen("idle: advert paid", {"--script", Script({{2.0, kAdvertButton}, {2.0 + 5.5, kBreakClose}})});
    EXPECT_DOUBLE_EQ(Saved().Continents[ContinentType::Grass].Cash, kStartCash + 2 * offer);
    EXPECT_DOUBLE_EQ(Saved().Mines.at(0).PendingIdleOffer, 0);

    // A last start offers nothing: the time was paid.
    const GameRun last =
        RunGame({"--headless", "--seed", "5", "--speed", "max", "--quit-after", "3", "--data-dir", Data()});
    EXPECT_EQ(last.exitCode, 0) << last.errors;
    EXPECT_EQ(last.errors.find(kOffered), std::string::npos) << last.errors;
    EXPECT_GE(Saved().Continents[ContinentType::Grass].Cash, kStartCash + 2 * offer);
}

TEST_F(IdleCashKill, TheClockSetBackADayAndForwardAgainTakesNothingAndOffersNothingTwice) {
    const auto run = [&](const char* offset, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless", "--seed",       "5",   "--speed",
                                      "max",        "--quit-after", "30",  "--time-offset",
                                      offset,       "--data-dir",   Data()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGame(args);
    };
    const GameRun now = run("0", {"--script", Script({{2.0, kIdleButton}})});
    ASSERT_EQ(now.exitCode, 0) << now.errors;
    ASSERT_NE(now.errors.find(kOffered), std::string::npos) << now.errors;
    const SavegameData afterOffer = Saved();
    EXPECT_GT(afterOffer.Continents[ContinentType::Grass].Cash, kStartCash);

    // A day back: the mine earns on, nothing is offered and nothing taken away.
    const GameRun back = run("-86400");
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    EXPECT_EQ(back.errors.find(kOffered), std::string::npos) << back.errors;
    const SavegameData afterBack = Saved();
    EXPECT_GE(afterBack.Continents[ContinentType::Grass].Cash,
              afterOffer.Continents[ContinentType::Grass].Cash);
    // The visit saved a day "ahead" counts from the device's clock, as after a
    // clock that was wrong at the save, and is remembered in case it was not.
    EXPECT_GE(afterBack.Mines.at(0).MineLastTimeVisitAhead, afterOffer.Mines.at(0).MineLastTimeVisit);
    EXPECT_NE(back.errors.find("The clock was wrong when the game was saved"), std::string::npos)
        << back.errors;

    // Forward again: the day in between is not offered a second time.
    const GameRun forward = run("0");
    ASSERT_EQ(forward.exitCode, 0) << forward.errors;
    EXPECT_EQ(forward.errors.find(kOffered), std::string::npos) << forward.errors;
    EXPECT_GE(Saved().Continents[ContinentType::Grass].Cash, afterBack.Continents[ContinentType::Grass].Cash);
}

}  // namespace
}  // namespace dv::test
