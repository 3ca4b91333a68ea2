// Six hours of play by the bot on a fresh save, in legs: each leg is a new
// process on the same data folder, and the wall clock moves on between legs
// as if the player had put the phone away.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "AutoplayLog.h"
#include "GameProcess.h"
#include "SavedGame.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

constexpr double kLegSeconds = 90 * 60;
constexpr int kLegs = 4;  // six hours of play
constexpr double kAwaySeconds = 3 * 3600;

// What docs/balance.md promises a player by a given play time, as the bot's
// event lines show it.
struct Promise {
    const char* what;
    const char* event;  // the end of the event line that keeps it
    double bySeconds;
};
constexpr Promise kPromises[] = {
    {"first manager", " manager hired", 3 * 60},
    {"five shafts", " shaft 5 bought", 30 * 60},
    {"first rock paid", " rock paid", 3 * 3600},
    // Not a promise of the pacing (its calendar puts the price at a day): the bot's continuous play
    // covers the price within the six hours, and the run goes on in the second mine.
    {"second mine", " mine 1 bought", 6 * 3600},
};

// The play time of the first event line ending in `event`, if any.
std::optional<double> EventAt(const std::string& log, const std::string& event) {
    for (size_t at = log.find(event); at != std::string::npos; at = log.find(event, at + 1)) {
        const size_t end = at + event.size();
        if (end < log.size() && log[end] != '\n') continue;
        const size_t play = log.rfind("event play=", at);
        if (play == std::string::npos) continue;
        return std::stod(log.substr(play + 11));
    }
    return std::nullopt;
}

// Whether the bot prestiged that mine in the play time (from, to]: it is taken there, restarted.
bool PrestigedBetween(const std::string& log, int mine, double from, double to) {
    const std::string event = " mine " + std::to_string(mine) + " prestiged";
    for (size_t at = log.find(event); at != std::string::npos; at = log.find(event, at + 1)) {
        const size_t play = log.rfind("event play=", at);
        if (play == std::string::npos) continue;
        const double when = std::stod(log.substr(play + 11));
        if (when > from && when <= to) return true;
    }
    return false;
}

bool SanitizerReport(const std::string& log) {
    return log.find("Sanitizer") != std::string::npos || log.find("runtime error:") != std::string::npos;
}

TEST(AutoplayLegs, SixHoursOfPlayInLegsKeepTheSaveSoundAndKeepTheBalancePromises) {
    const fs::path dir = fs::path(testing::TempDir()) / ("autoplay_legs_" + std::to_string(getpid()));
    fs::remove_all(dir);

    double offset = 0, played = 0;
    std::optional<double> kept[std::size(kPromises)];
    std::optional<test::ProgressLine> before;  // the last progress line of the leg before
    for (int leg = 0; leg < kLegs; ++leg) {
        SCOPED_TRACE("leg " + std::to_string(leg + 1));
        const test::GameRun run = test::RunGame(
            {"--headless", "--speed", "max", "--seed", std::to_string(leg + 1), "--data-dir", dir.string(),
             "--autoplay", std::to_string(static_cast<int>(kLegSeconds)), "--autoplay-log", "600",
             "--time-offset", std::to_string(static_cast<long long>(offset))});
        ASSERT_EQ(run.exitCode, 0) << run.errors.substr(run.errors.size() > 4000 ? run.errors.size() - 4000
                                                                                 : 0);
        EXPECT_FALSE(SanitizerReport(run.errors)) << run.errors;

        const std::vector<test::ProgressLine> lines = test::ProgressLines(run.errors);
        ASSERT_GE(lines.size(), 2u);
        if (before) {
            // The restart picked up where the last leg stopped.
            EXPECT_EQ(lines.front().mine, before->mine);
            EXPECT_EQ(lines.front().shafts, before->shafts);
            EXPECT_GE(lines.front().earned, before->earned);
        }
        for (size_t i = 1; i < lines.size(); ++i) {
            EXPECT_GE(lines[i].earned, lines[i - 1].earned) << "at " << lines[i].play << " s";
            // A new mine starts without shafts; within one mine they only grow. A prestige restarts
            // an older mine and takes the bot there for a while, the one way back down the mines.
            if (PrestigedBetween(run.errors, lines[i].mine, lines[i - 1].play, lines[i].play)) continue;
            if (lines[i].mine == lines[i - 1].mine)
                EXPECT_GE(lines[i].shafts, lines[i - 1].shafts) << "at " << lines[i].play << " s";
            else
                EXPECT_GT(lines[i].mine, lines[i - 1].mine) << "at " << lines[i].play << " s";
        }
        for (size_t i = 0; i < std::size(kPromises); ++i)
            if (!kept[i])
                if (const auto at = EventAt(run.errors, kPromises[i].event)) kept[i] = played + *at;

        const auto saved = test::LoadSavedGame(dir);
        ASSERT_TRUE(saved) << "the saved game does not load after leg " << leg + 1;
        EXPECT_EQ(test::BadAmounts(saved->text), std::vector<std::string>{});
        ASSERT_FALSE(saved->data.Mines.empty());
        int shafts = 0;
        ASSERT_EQ(saved->data.CurrentMine, lines.back().mine);
        for (int level : saved->data.Mines.at(static_cast<size_t>(saved->data.CurrentMine)).CorridorLevel)
            shafts += level > 0;
        EXPECT_EQ(shafts, lines.back().shafts);

        before = lines.back();
        played += kLegSeconds;
        offset += kLegSeconds + kAwaySeconds;
    }
    for (size_t i = 0; i < std::size(kPromises); ++i) {
        SCOPED_TRACE(kPromises[i].what);
        ASSERT_TRUE(kept[i]) << "never in " << played / 3600 << " h of play";
        EXPECT_LE(*kept[i], kPromises[i].bySeconds);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dv
