// A headless run jumps from one moment something happens to the next; with
// --every-frame it steps every 1/60 s frame instead. The two must be the same
// game: an hour of the bot's play from a fresh save, through the first tier
// rock, gives the same milestones at the same play times either way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "AutoplayLog.h"
#include "GameProcess.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// The bot's event lines ("autoplay event play=…s shaft 2 bought"), in order.
std::vector<std::string> EventLines(const std::string& log) {
    std::vector<std::string> events;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line))
        if (const size_t at = line.find("autoplay event "); at != std::string::npos) events.push_back(line.substr(at));
    return events;
}

// The world frames the run took, from its closing line.
long FramesRun(const std::string& log) {
    const size_t at = log.find("simulated seconds, ");
    return at == std::string::npos ? -1 : std::stol(log.substr(at + 19));
}

bool WithinATenthOfAPercent(double a, double b) {
    return std::abs(a - b) <= 1e-3 * std::max(std::abs(a), std::abs(b));
}

TEST(StepAgreement, AnHourOfBotPlayGivesTheSameMilestonesWithAndWithoutJumps) {
    const fs::path dir = fs::path(testing::TempDir()) / ("step_agreement_" + std::to_string(getpid()));
    fs::remove_all(dir);
    const auto play = [&dir](const std::string& name, bool everyFrame) {
        std::vector<std::string> args{"--headless", "--speed", "max", "--seed", "3", "--data-dir",
                                      (dir / name).string(), "--autoplay", "1h", "--autoplay-log", "300"};
        if (everyFrame) args.push_back("--every-frame");
        return test::RunGame(args);
    };
    // Side by side: the two runs are independent processes.
    auto stepped = std::async(std::launch::async, play, "stepped", true);
    const test::GameRun jumped = play("jumped", false);
    const test::GameRun every = stepped.get();
    fs::remove_all(dir);
    ASSERT_EQ(jumped.exitCode, 0) << jumped.errors;
    ASSERT_EQ(every.exitCode, 0) << every.errors;

    EXPECT_EQ(EventLines(jumped.errors), EventLines(every.errors));
    const auto a = test::ProgressLines(jumped.errors), b = test::ProgressLines(every.errors);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GE(a.size(), 12u);
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("progress line at " + std::to_string(b[i].play) + " s");
        EXPECT_EQ(a[i].play, b[i].play);
        EXPECT_EQ(a[i].shafts, b[i].shafts);
        EXPECT_EQ(a[i].managers, b[i].managers);
        EXPECT_EQ(a[i].rocks, b[i].rocks);
        EXPECT_TRUE(WithinATenthOfAPercent(a[i].cash, b[i].cash)) << a[i].cash << " vs " << b[i].cash;
        EXPECT_TRUE(WithinATenthOfAPercent(a[i].earned, b[i].earned)) << a[i].earned << " vs " << b[i].earned;
    }
    // The hour reaches the first rock's break, after a wait that is one of the moments a jump stops at.
    const auto events = EventLines(every.errors);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const std::string& e) { return e.ends_with(" rock broken"); }));
    // And the jumps happened: the same hour in fewer world frames. How many
    // fewer depends on how busy the bot is: every look it takes and every
    // drag of its finger is a frame of its own, while an open dialog costs
    // none. In this hour the jumps take 0.23 of the frames.
    EXPECT_EQ(FramesRun(every.errors), 60L * 3600);
    EXPECT_LT(FramesRun(jumped.errors), FramesRun(every.errors) / 4);
}

}  // namespace
}  // namespace dv
