// A new player's first minutes as the bot plays them from a fresh install: it
// reaches every step of the guidance only by tapping what the arrows point at,
// each step ends in what it asked for, and a game killed at any step resumes
// at a step the saved game has not done yet, never stuck on an arrow.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "SavedGame.h"
#include "data/DataTables.h"
#include "data/TutorialGift.h"
#include "data/TutorialType.h"
#include "guidance/tutorial/TutorialProgress.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// The bot reaches the boost button, the last step, at about 8.5 minutes of play.
constexpr const char* kPlay = "12m";

struct StepEvent {
    double at;
    std::string what;  // shown, tapped, done or gone
};

// The bot's tutorial lines ("autoplay event play=5.3s tutorial NewShaft done"), by step.
std::map<std::string, std::vector<StepEvent>> TutorialEvents(const std::string& log) {
    std::map<std::string, std::vector<StepEvent>> events;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const size_t at = line.find("autoplay event play=");
        const size_t step = line.find(" tutorial ");
        if (at == std::string::npos || step == std::string::npos) continue;
        const double play = std::strtod(line.c_str() + at + 20, nullptr);
        std::istringstream words(line.substr(step + 10));
        std::string name, what;
        words >> name >> what;
        events[name].push_back({play, what});
    }
    return events;
}

std::optional<double> First(const std::vector<StepEvent>& events, const std::string& what) {
    for (const StepEvent& e : events)
        if (e.what == what) return e.at;
    return std::nullopt;
}

TutorialSteps FinishedIn(const fs::path& data) {
    const auto saved = test::LoadSavedGame(data);
    if (!saved) return {};
    return FinishedTutorials(saved->data, TutorialGiftItem(DataTables::Load(DEEPVEIN_SOURCE_ASSETS)));
}

std::vector<std::string> BotArgs(const fs::path& data) {
    return {"--headless", "--speed", "max", "--seed", "1", "--data-dir", data.string(), "--autoplay", kPlay};
}

fs::path Fresh(const std::string& name) {
    const fs::path dir = fs::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    return dir;
}

TEST(TutorialRun, AFreshInstallGoesThroughEveryStepByTappingWhatTheArrowsShow) {
    const fs::path data = Fresh("tutorial_run");
    const test::GameRun run = test::RunGame(BotArgs(data));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto events = TutorialEvents(run.errors);

    double previousShown = 0;
    std::string table;
    for (TutorialType type : TUTORIALS) {
        const std::string name(TutorialName(type));
        SCOPED_TRACE(name);
        const auto it = events.find(name);
        ASSERT_NE(it, events.end()) << "never shown";
        const auto shown = First(it->second, "shown");
        ASSERT_TRUE(shown.has_value());
        // The steps come in their order: each is shown no earlier than the one before. The first
        // chest comes with the second shaft, beside the shop's step.
        if (type == TutorialType::OpenFirstChest) {
            EXPECT_GE(*shown, *First(events.at("ButtonShop"), "shown"));
        } else {
            EXPECT_GE(*shown, previousShown);
            previousShown = *shown;
        }
        if (type == TutorialType::ClickWorkerAgain) {
            // The guide's words after the first upgrade: no arrow, never finished.
            EXPECT_TRUE(First(it->second, "gone").has_value());
            EXPECT_FALSE(First(it->second, "done").has_value());
            EXPECT_FALSE(First(it->second, "tapped").has_value());
            continue;
        }
        const auto tapped = First(it->second, "tapped");
        const auto done = First(it->second, "done");
        ASSERT_TRUE(tapped.has_value()) << "its arrow was never tapped";
        ASSERT_TRUE(done.has_value()) << "never finished";
        // Finished by the tap on what its arrow showed, within a look or two of the bot.
        EXPECT_LE(*shown, *tapped);
        EXPECT_LE(*tapped, *done);
        EXPECT_LE(*done - *tapped, 0.5);
        char row[96];
        std::snprintf(row, sizeof row, "%-18s shown %6.1f s  done %6.1f s  took %5.1f s\n", name.c_str(),
                      *shown, *done, *done - *shown);
        table += row;
    }
    std::printf("%s", table.c_str());

    // What each step asked for is in the saved game: the shaft bought, the ore taken up and
    // sold, the first upgrade, the first manager, the gift boost used, the advert boost taken,
    // the first chest opened.
    const TutorialSteps finished = FinishedIn(data);
    for (TutorialType type : TUTORIALS)
        EXPECT_EQ(finished.test(TutorialIndex(type)), type != TutorialType::ClickWorkerAgain)
            << TutorialName(type);
    fs::remove_all(data);
}

// Killed with SIGKILL the moment each step shows, then started again on the same folder: the
// first step the next run shows is one the saved game has not done, and the last run still
// gets through to the end.
TEST(TutorialRun, KilledAtEveryStepTheNextStartResumesAtAStepNotYetDone) {
    const fs::path data = Fresh("tutorial_kill");
    for (TutorialType type : TUTORIALS) {
        const std::string name(TutorialName(type));
        SCOPED_TRACE(name);
        const TutorialSteps before = FinishedIn(data);
        // The kill lands a moment after the step shows; a run that went on to save it done needs
        // no kill at it.
        if (before.test(TutorialIndex(type))) continue;
        const test::GameChild child = test::SpawnGame(BotArgs(data));
        ASSERT_GE(child.pid, 0);
        const std::string log = test::ReadUntil(child.stderrFd, " tutorial " + name + " shown");
        kill(child.pid, SIGKILL);
        EXPECT_EQ(test::WaitGame(child), -SIGKILL);
        ASSERT_NE(log.find(" tutorial " + name + " shown"), std::string::npos) << log;
        // The run's first step is the first one its saved game had not done.
        const auto events = TutorialEvents(log);
        std::optional<TutorialType> first;
        double firstAt = 1e18;
        for (TutorialType t : TUTORIALS)
            if (auto it = events.find(std::string(TutorialName(t))); it != events.end())
                if (const auto shown = First(it->second, "shown"); shown && *shown < firstAt) {
                    firstAt = *shown;
                    first = t;
                }
        ASSERT_TRUE(first.has_value());
        EXPECT_FALSE(before.test(TutorialIndex(*first))) << TutorialName(*first) << " was done already";
        std::printf("killed as %s showed; that start began at %s\n", name.c_str(),
                    std::string(TutorialName(*first)).c_str());
    }
    const test::GameRun last = test::RunGame(BotArgs(data));
    ASSERT_EQ(last.exitCode, 0) << last.errors;
    const TutorialSteps finished = FinishedIn(data);
    for (TutorialType type : TUTORIALS)
        EXPECT_EQ(finished.test(TutorialIndex(type)), type != TutorialType::ClickWorkerAgain)
            << TutorialName(type);
    fs::remove_all(data);
}

}  // namespace
}  // namespace dv
