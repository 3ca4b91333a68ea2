// The device's clock as a phone gets it wrong, on real processes over one data
// folder: each case writes a saved game, then starts the game binary once per
// step with its clock offset, and reads what the game saved.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "SavedGame.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameClock.h"
#include "data/SavegameJson.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

// Both texts are searched for as substrings of a run's errors. If the game's wording of kReset
// changed, the first step's check that it is absent would still pass, and only the second step's
// check that it is present would fail.
constexpr const char* kOffered = "idle: offer of";
constexpr const char* kReset = "The clock was wrong when the game was saved";
// Ten years of 365 days plus two leap days, 3652 days or 315,532,800 seconds.
constexpr int64_t kTenYears = 3652LL * 86400;

// One start of the binary. The offset counts from the real clock, not from the step before, so a
// step of 0 after one of ten years sets the clock back.
struct Step {
    int64_t offsetSeconds;
    std::function<void(const GameRun&, const SavegameData&)> check;
};

// The steps run in order on one folder, so each start loads what the one before it saved; prepare
// changes the save only before the first.
struct ClockCase {
    const char* what;
    std::function<void(SavegameData&)> prepare;
    std::vector<Step> steps;
};

// The test's own clock, without the offset given to the game.
Ticks Now() {
    return SystemClock::SystemNowTicks();
}

TEST(WrongClock, StampsFromAClockThatWasWrongAreResetAndIdleCashPaysAgain) {
    const ClockCase cases[] = {
        {"ten years ahead once, then right: idle cash is offered again two hours on",
         [](SavegameData&) {},
         {{kTenYears,
           [](const GameRun& run, const SavegameData& saved) {
               EXPECT_EQ(run.errors.find(kReset), std::string::npos) << "the saved game's clock was right";
               // The stamp should lie about ten years past the test's clock. Half of that tells it
               // from an unshifted stamp, however long the run took.
               EXPECT_GT(saved.Mines.at(0).MineLastTimeVisit, Now() + kTenYears * kTicksPerSecond / 2);
           }},
          {0,
           [](const GameRun& run, const SavegameData& saved) {
               // This start loads the stamps the first one left ten years in the future.
               EXPECT_NE(run.errors.find(kReset), std::string::npos) << run.errors;
               EXPECT_LE(saved.Mines.at(0).MineLastTimeVisit, Now() + kClockToleranceTicks);
               EXPECT_LE(saved.LastLoginTime, static_cast<double>(Now() + kClockToleranceTicks));
           }},
          {2 * 3600,
           [](const GameRun& run, const SavegameData&) {
               // Two hours after the real clock is still years before the first step's stamp, so
               // the mine has time away to be paid for only because the second step brought that
               // stamp back.
               EXPECT_NE(run.errors.find(kOffered), std::string::npos) << run.errors;
           }}}},
        {"stamps at the start of time and an advert boost ten years long",
         [](SavegameData& save) {
             // The lowest int64_t makes a plain "now minus stamp" overflow, which a merely old
             // stamp would not.
             save.Mines[0].MineLastTimeVisit = std::numeric_limits<int64_t>::min();
             save.Mines[0].MineBoostx2EndTime = Now() + kTenYears * kTicksPerSecond;
             save.DailyRewardLastTime = std::numeric_limits<int64_t>::min();
             save.BoostMultipleStartTime.Set(2, std::numeric_limits<int64_t>::min());
             save.BoostMultipleEndTime.Set(2, std::numeric_limits<int64_t>::max());
         },
         {{0,
           [](const GameRun&, const SavegameData& saved) {
               EXPECT_GE(saved.Mines.at(0).MineLastTimeVisit, 0);
               EXPECT_GE(saved.DailyRewardLastTime, 0);
               // 115200 seconds are 32 hours, far below the ten years written by prepare.
               EXPECT_LE(saved.Mines[0].MineBoostx2EndTime, Now() + 115200 * kTicksPerSecond);
           }}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = fs::path(testing::TempDir()) / ("clock_" + std::to_string(getpid()));
        fs::remove_all(dir);
        {
            // The block ends the store's life before the game opens the same folder.
            SavegameData save = AwayMine(60);
            c.prepare(save);
            FilePreferenceStore store(dir);
            store.SetInt(PLAYER_PEF::DISPLAY, 1);
            store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
        }
        for (const Step& step : c.steps) {
            SCOPED_TRACE("offset " + std::to_string(step.offsetSeconds) + " s");
            const GameRun run =
                RunGame({"--headless", "--seed", "3", "--speed", "max", "--quit-after", "5", "--time-offset",
                         std::to_string(step.offsetSeconds), "--data-dir", dir.string()});
            // A failed ASSERT leaves the whole test, so later cases do not run and the folder
            // stays on disk.
            ASSERT_EQ(run.exitCode, 0) << run.errors;
            const auto saved = LoadSavedGame(dir);
            ASSERT_TRUE(saved) << run.errors;
            // Comparing with an empty list, not just its size, makes a failure print the place and
            // value of each bad amount.
            EXPECT_EQ(BadAmounts(saved->text), std::vector<std::string>{});
            step.check(run, saved->data);
        }
        fs::remove_all(dir);
    }
}

// The third offset is a plain whole number, about 127 years in seconds; the first two are also far
// outside the range of int64_t.
TEST(WrongClock, AnOffsetBeyondAHundredYearsIsRefused) {
    for (const char* offset : {"1e300", "-1e300", "4000000000"}) {
        const GameRun run = RunGame({"--headless", "--quit-after", "1", "--time-offset", offset, "--data-dir",
                                     (fs::path(testing::TempDir()) / "clock_refused").string()});
        EXPECT_EQ(run.exitCode, 2) << offset << run.errors;
    }
}

}  // namespace
}  // namespace dv::test
