// The bot plays and the process is killed with SIGKILL at random moments,
// over and over, on the same data folder: the saved game must always load,
// and no kill may cost more progress than the autosave interval. Every third
// kill lands the moment a dialog opens, and every third the moment a save
// starts writing its file (seen through inotify, so the game needs no hook).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AutoplayLog.h"
#include "GameProcess.h"
#include "SavedGame.h"
#include "shell/GameController.h"

namespace dv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kLogEverySeconds = 5;

// DEEPVEIN_SOAK_KILLS asks for a longer soak.
int Kills() {
    const char* asked = std::getenv("DEEPVEIN_SOAK_KILLS");
    const int kills = asked ? std::atoi(asked) : 0;
    return std::max(kills, 50);
}

// Reads what the child writes until `until`, or until `marker` shows (when given).
void ReadFor(int fd, Clock::time_point until, std::string& text, const char* marker) {
    char buffer[4096];
    while (Clock::now() < until) {
        if (marker && text.find(marker) != std::string::npos) return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<long long>(1, left))) <= 0) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        text.append(buffer, static_cast<size_t>(n));
    }
}

// Waits until the saved game's temporary file has been created `count` times
// in the watched folder (the count-th save begins), or `until`.
bool WaitForSaveToStart(int watch, int count, Clock::time_point until) {
    alignas(inotify_event) char buffer[4096];
    while (count > 0 && Clock::now() < until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd p{watch, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<long long>(1, left))) <= 0) continue;
        const ssize_t n = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::string_view(event->name) == "SaveGameData.pref.tmp" && --count == 0)
                return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

bool TempFileLeft(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".tmp") return true;
    return false;
}

TEST(KillRestartSoak, EveryKillLeavesASaveThatLoadsAndLosesAtMostTheAutosaveInterval) {
    const fs::path dir = fs::path(testing::TempDir()) / ("kill_soak_" + std::to_string(getpid()));
    fs::remove_all(dir);
    const unsigned seed = 20261223;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> delay(0.2, 2.0);  // wall seconds before the kill

    const int kills = Kills();
    int loads = 0, inDialog = 0, atSaveStart = 0, inSave = 0;
    double largestLoss = 0;
    bool everSaved = false;
    double earnedBefore = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1) + " (soak seed " + std::to_string(seed) + ")");
        const test::GameChild child = test::SpawnGame(
            {"--headless", "--speed", "max", "--seed", std::to_string(round + 1), "--data-dir", dir.string(),
             "--autoplay", "30d", "--autoplay-log", std::to_string(static_cast<int>(kLogEverySeconds))});
        ASSERT_GT(child.pid, 0);
        std::string log;
        // Every third kill lands the moment the bot opens an upgrade dialog,
        // every third the moment a save starts; the others at random.
        const bool atDialog = round % 3 == 2, atSave = round % 3 == 1 && everSaved;
        if (atSave) {
            fs::create_directories(dir);
            const int watch = inotify_init1(IN_CLOEXEC);
            ASSERT_GE(inotify_add_watch(watch, dir.c_str(), IN_CREATE), 0);
            // The start-up save, then the first and the second autosave.
            if (WaitForSaveToStart(watch, 1 + round / 3 % 3, Clock::now() + std::chrono::seconds(30)))
                ++atSaveStart;
            kill(child.pid, SIGKILL);
            close(watch);
        } else {
            const auto wait = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(atDialog ? 30.0 : delay(random)));
            ReadFor(child.stderrFd, Clock::now() + wait, log, atDialog ? "dialog upgrade opens" : nullptr);
            kill(child.pid, SIGKILL);
        }
        ReadFor(child.stderrFd, Clock::now() + std::chrono::seconds(2), log, nullptr);
        ASSERT_EQ(test::WaitGame(child), -SIGKILL) << log;
        if (atDialog && log.find("dialog upgrade opens") != std::string::npos) ++inDialog;
        if (TempFileLeft(dir)) ++inSave;

        const std::vector<test::ProgressLine> lines = test::ProgressLines(log);
        const auto saved = test::LoadSavedGame(dir);
        if (!saved) {
            ASSERT_FALSE(everSaved) << "the saved game no longer loads";
            continue;
        }
        everSaved = true;
        ++loads;
        EXPECT_EQ(test::BadAmounts(saved->text), std::vector<std::string>{});
        const double earned = saved->data.Continents[ContinentType::Grass].CashNetworth;
        EXPECT_GE(earned, earnedBefore) << "a kill undid an earlier save";
        if (!lines.empty()) {
            // The restart must have started from the save the kill before it left.
            EXPECT_GE(lines.front().earned, earnedBefore * (1 - 1e-3));
            // Progress lost: from the last line logged to the latest line the save still holds.
            double kept = lines.front().play;
            for (const auto& line : lines)
                if (line.earned <= earned * (1 + 1e-3)) kept = line.play;
            const double lost = lines.back().play - kept;
            largestLoss = std::max(largestLoss, lost);
            EXPECT_LE(lost, GameController::kAutosaveSeconds + kLogEverySeconds) << log.substr(0, 2000);
        }
        earnedBefore = earned;
    }
    EXPECT_TRUE(everSaved);
    std::printf(
        "soak: %d kills (%d the moment a dialog opened, %d the moment a save began, %d with a save's "
        "file half written), %d saved games loaded, largest progress lost %.0f s of play\n",
        kills, inDialog, atSaveStart, inSave, loads, largestLoss);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dv
