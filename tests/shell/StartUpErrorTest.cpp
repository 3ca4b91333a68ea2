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

#include "GameProcess.h"
#include "data/PlayerPrefKeys.h"
#include "engine/FilePreferenceStore.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// Swaps only the first match. A missing `from` fails the test, so an edited asset cannot leave a
// case running on unbroken data. The file is read completely before it is truncated. The assertion
// returns from this helper only, and the caller carries on.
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

// One fault: the first `from` in `file` becomes `to`, and the error output must contain
// `reported`.
struct BrokenAsset {
    const char* name;
    const char* file;  // under the asset folder
    const char* from;
    const char* to;
    const char* reported;  // what the message must name
};

class BrokenAssets : public testing::TestWithParam<BrokenAsset> {};

// Runs the real game binary on a damaged copy of the assets, with a data folder that already holds
// a saved game.
TEST_P(BrokenAssets, StopTheGameWithThePlaceAndTouchNoSave) {
    const BrokenAsset& c = GetParam();
    // Process id and case name keep tests running side by side out of each other's folders.
    const fs::path dir =
        fs::path(testing::TempDir()) / ("startup_" + std::to_string(getpid()) + "_" + c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(DEEPVEIN_TEST_ASSETS, dir / "assets", fs::copy_options::recursive);
    Replace(dir / "assets" / c.file, c.from, c.to);
    {
        // The scope closes this store before the game opens the same folder.
        FilePreferenceStore store(dir / "data");
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, "the player's game");
    }

    // Quitting after 1 bounds the run should the game start in spite of the fault.
    const test::GameRun run =
        test::RunGame({"--headless", "--speed", "max", "--quit-after", "1", "--assets",
                       (dir / "assets").string(), "--data-dir", (dir / "data").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find(c.reported), std::string::npos) << run.errors;
    // Opened anew to read what the game left on disk. Missing settings show that it stopped before
    // storing any.
    FilePreferenceStore store(dir / "data");
    EXPECT_EQ(store.GetString(PLAYER_PEF::SAVE_GAME_DATA), "the player's game");
    EXPECT_FALSE(store.HasKey(PLAYER_PEF::SETTING_DATA));
    fs::remove_all(dir);
}

// Positions in tables are line and field: in "Skill.csv:2:3" the row after the header has "zero"
// as its third value. An empty `to` deletes the entry.
INSTANTIATE_TEST_SUITE_P(
    Assets, BrokenAssets,
    testing::Values(BrokenAsset{"Table", "Data/Skill.csv", "\n0,-1,0,", "\n0,-1,zero,", "Skill.csv:2:3"},
                    BrokenAsset{"Scene", "Scenes/Load.json", "\"speed\": 240", "\"speed\": \"fast\"",
                                "Load.json: LoadController.LoadController.speed"},
                    BrokenAsset{"TextMissing", "Text/en.json", "\n  \"BOOST.BUTTON_CAPTION\": \"Boost\",", "",
                                "Text/en.json: BOOST.BUTTON_CAPTION: has no text for this key"},
                    BrokenAsset{"PlaceholderDropped", "Text/en.json", "\"Unlock time: {0}\"", "\"Unlock time\"",
                                "Text/en.json: UNLOCK_TIME_TEXT: drops the placeholder {0}"},
                    BrokenAsset{"TextKeyUnknown", "Text/en.json", "\"LOAD.HINT_OK\": \"OK\",",
                                "\"LOAD.HINT_OK\": \"OK\", \"LOAD.HINT_OKAY\": \"OK\",",
                                "Text/en.json: LOAD.HINT_OKAY: is not a key of the game"},
                    BrokenAsset{"TemplateKeyUnknown", "Scenes/Load.json", "\"textKey\": \"LOAD.HINT_OK\"",
                                "\"textKey\": \"LOAD.HINT_OKAY\"", "no text 'LOAD.HINT_OKAY'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dv
