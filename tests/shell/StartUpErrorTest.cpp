// A broken asset stops the game binary before its first frame, with the place
// of the fault, and leaves the player's saved game alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/PlayerPrefKeys.h"
#include "engine/FilePreferenceStore.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

struct Result {
    int exitCode;
    std::string errors;
};

Result RunGame(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {-1, ""};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        static std::string binary = DEEPVEIN_GAME_BINARY;
        argv.push_back(binary.data());
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const size_t at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << s;
}

struct BrokenAsset {
    const char* name;
    const char* file;  // under the asset folder
    const char* from;
    const char* to;
    const char* reported;  // what the message must name
};

class BrokenAssets : public testing::TestWithParam<BrokenAsset> {};

TEST_P(BrokenAssets, StopTheGameWithThePlaceAndTouchNoSave) {
    const BrokenAsset& c = GetParam();
    const fs::path dir =
        fs::path(testing::TempDir()) / ("startup_" + std::to_string(getpid()) + "_" + c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(DEEPVEIN_TEST_ASSETS, dir / "assets", fs::copy_options::recursive);
    Replace(dir / "assets" / c.file, c.from, c.to);
    {
        FilePreferenceStore store(dir / "data");
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, "the player's game");
    }

    const Result run = RunGame({"--headless", "--speed", "max", "--quit-after", "1", "--assets",
                                (dir / "assets").string(), "--data-dir", (dir / "data").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find(c.reported), std::string::npos) << run.errors;
    FilePreferenceStore store(dir / "data");
    EXPECT_EQ(store.GetString(PLAYER_PEF::SAVE_GAME_DATA), "the player's game");
    EXPECT_FALSE(store.HasKey(PLAYER_PEF::SETTING_DATA));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Assets, BrokenAssets,
    testing::Values(BrokenAsset{"Table", "Data/Skill.csv", "\n0,-1,0,", "\n0,-1,zero,", "Skill.csv:2:3"},
                    BrokenAsset{"Scene", "Scenes/Load.json", "\"speed\": 240", "\"speed\": \"fast\"",
                                "Load.json: LoadController.LoadController.speed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dv
