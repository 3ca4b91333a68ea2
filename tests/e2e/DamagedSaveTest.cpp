// The damaged-save table on the game binary itself: each case damages the
// data folder of a late game (the document, the file holding it, or the
// folder's writability), starts the game, and reads what it left. Nothing
// crashes, every case is told to the player, and the progress the backup held
// is what the game plays on with.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GameProcess.h"
#include "SavedGame.h"
#include "data/PlayerPrefKeys.h"
#include "data/names/DataText.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

// The late-game fixture as the game itself saves it over the shipped tables
// (the fixture was written against smaller ones): a save with nothing to repair.
std::string LateGame() {
    std::ifstream in(std::string(DEEPVEIN_TEST_FIXTURES) + "/saves/late-game.json", std::ios::binary);
    const fs::path dir = fs::path(testing::TempDir()) / ("late_game_" + std::to_string(getpid()));
    fs::remove_all(dir);
    FilePreferenceStore(dir).SetString(PLAYER_PEF::SAVE_GAME_DATA,
                                       std::string(std::istreambuf_iterator<char>(in), {}));
    const GameRun run = RunGame({"--headless", "--quit-after", "0", "--data-dir", dir.string()});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::string text = FilePreferenceStore(dir).GetString(PLAYER_PEF::SAVE_GAME_DATA);
    fs::remove_all(dir);
    return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The document with one more entry in one of its dictionaries.
std::string WithEntry(const std::string& text, const char* dictionary, const char* key, int64_t value) {
    auto document = nlohmann::ordered_json::parse(text);
    document[dictionary][key] = value;
    return document.dump(2);
}

struct DamageCase {
    const char* what;
    // Damages the folder, which holds the late game twice (the save and its backup).
    std::function<void(FilePreferenceStore&, const fs::path& saveFile)> damage;
    TextKey notice;
};

TEST(DamagedSave, EveryDamageIsToldAndThePlayerKeepsWhatTheBackupHeld) {
    const std::string good = LateGame();
    const auto document = [](std::string text) {
        return [text](FilePreferenceStore& store, const fs::path&) {
            store.SetString(PLAYER_PEF::SAVE_GAME_DATA, text);
        };
    };
    const DamageCase cases[] = {
        {"nested 50,000 lists deep",
         document(
             Replaced(good, "\"CouponSubmitList\": [",
                      "\"CouponSubmitList\": [" + std::string(50000, '[') + std::string(50000, ']') + ",")),
         DATA_TEXT::SAVE_NOTICE::RESTORED},
        {"the empty document", document("{}"), DATA_TEXT::SAVE_NOTICE::RESTORED},
        {"truncated", document(good.substr(0, good.size() / 3)), DATA_TEXT::SAVE_NOTICE::RESTORED},
        {"boost multiple 1e308",
         document(WithEntry(good, "BoostMultipleEndTime", "1e308", 638718048000000005)),
         DATA_TEXT::SAVE_NOTICE::RESTORED},
        {"negative super cash", document(Replaced(good, "\"SuperCash\": 98765.0", "\"SuperCash\": -5000.0")),
         DATA_TEXT::SAVE_NOTICE::RESTORED},
        {"a torn file",
         [](FilePreferenceStore&, const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
         DATA_TEXT::SAVE_NOTICE::RESTORED},
        {"a pipe in the file's place",
         [](FilePreferenceStore&, const fs::path& file) {
             fs::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
         },
         DATA_TEXT::SAVE_NOTICE::RESTORED},
        {"a link to /dev/zero in the file's place",
         [](FilePreferenceStore&, const fs::path& file) {
             fs::remove(file);
             fs::create_symlink("/dev/zero", file);
         },
         DATA_TEXT::SAVE_NOTICE::RESTORED},
        // A full disk, as root too: a folder where the save's temporary file goes.
        {"saves that cannot be written",
         [](FilePreferenceStore&, const fs::path& file) { fs::create_directory(file.string() + ".tmp"); },
         DATA_TEXT::SAVE_NOTICE::WRITE_FAILED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = fs::path(testing::TempDir()) / ("damaged_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::path file;
        {
            FilePreferenceStore store(dir);
            store.SetInt(PLAYER_PEF::DISPLAY, 1);
            store.SetString(PLAYER_PEF::SAVE_GAME_DATA, good);
            store.SetString(PLAYER_PEF::SAVE_GAME_DATA, good);
            file = store.PathOf(PLAYER_PEF::SAVE_GAME_DATA);
            c.damage(store, file);
        }
        const GameRun run = RunGame(
            {"--headless", "--seed", "4", "--speed", "max", "--quit-after", "5", "--data-dir", dir.string()});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_NE(run.errors.find("notice: " + std::string(c.notice.Name())), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("kept under \"\""), std::string::npos) << run.errors;

        fs::remove_all(file.string() + ".tmp");
        const auto saved = LoadSavedGame(dir);
        ASSERT_TRUE(saved) << run.errors;
        EXPECT_EQ(saved->data.Mines.size(), 15u) << "the late game's mines";
        EXPECT_GE(saved->data.Continents[ContinentType::Grass].CashNetworth, 9.87654321098765e+145) << "its earnings";
        EXPECT_EQ(saved->data.SuperCash, 98765.0);
        EXPECT_EQ(BadAmounts(saved->text), std::vector<std::string>{});
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace dv::test
