/*
 * Feeds damaged, partly damaged, sound and missing savegames through LoadDocument and checks which
 * document comes out, what the report says and what is kept aside. The tests go through Load,
 * which binds the savegame parser and the repair step to one key and one stamp. Most of them use
 * an in-memory store, where writing the same key twice turns the first value into the backup, so
 * the order of the SetString calls decides which text is newer. The last test works on real files
 * and tampers with them between closing one store and opening another.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "SaveFixtures.h"
#include "data/DocumentLoader.h"
#include "data/SavegameJson.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/FilePreferenceStore.h"

namespace dv {
namespace {

constexpr const char* kKey = "SaveGameData";
constexpr int64_t kStamp = 638712000000000000;

// The first callback parses and reports absent members through `missing`; the second repairs the
// parsed data in place and hands back the list of damage. `limits` is captured by reference, which
// holds because it lives until LoadDocument has returned.
LoadedDocument<SavegameData> Load(PreferenceStore& store) {
    const SavegameLimits limits = test::FixtureLimits();
    return LoadDocument<SavegameData>(
        store, kKey, kStamp,
        [](std::string_view text, std::vector<std::string>& missing) {
            return ReadSavegameJson(text, &missing);
        },
        [&](SavegameData& data) { return FixSavegame(data, limits).damage; });
}

// The document without one of its top-level members.
std::string Without(const std::string& text, const std::string& member) {
    // ordered_json keeps the members in their stored order, where plain json would sort them, so
    // the result differs from the input only by the erased member.
    auto document = nlohmann::ordered_json::parse(text);
    // erase returns the number of members removed; 0 would mean a misspelt name and a case that
    // damages nothing.
    EXPECT_EQ(document.erase(member), 1u) << member;
    return document.dump(2);
}

// Changes the first match only, and `from` must match the fixture's spacing and line breaks
// exactly. EXPECT_NE does not stop the function, so the return checks again: replace at npos would
// throw.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(DocumentLoader, DamagedSaveIsKeptAsideAndTheBackupOrRepairOrDefaultsTakeOver) {
    const std::string good = test::ReadSaveFixture("late-game.json");
    // Parsed without the repair step, yet compared below with a loaded value that went through
    // Load; the two agree only while the fixture needs no repair.
    const SavegameData goodData = ReadSavegameJson(good);
    const struct {
        const char* what;
        std::string text;
        bool readable;              // parses, so it can be repaired when there is no backup
        // Only looked at when `readable` is true. Rows that leave it out expect all 15 mines of
        // the fixture; the rows that lose the mine list expect 1.
        size_t minesRepaired = 15;  // mines the repair keeps when there is no backup
    } cases[] = {
        {"truncated mid-write", good.substr(0, good.size() / 2), false},
        {"not JSON", "\x1f\x8b\x08 binary junk", false},
        {"empty", "", false},
        {"NaN", Replace(good, "\"Cash\": 4.567890123456789e+141", "\"Cash\": NaN"), false},
        {"Infinity", Replace(good, "\"SuperCash\": 98765.0", "\"SuperCash\": -Infinity"), false},
        {"wrong type", Replace(good, "\"CurrentMine\": 12", "\"CurrentMine\": \"12\""), false},
        {"nested 50,000 lists deep",
         Replace(good, "\"CouponSubmitList\": [",
                 "\"CouponSubmitList\": [" + std::string(50000, '[') + std::string(50000, ']') + ","),
         false},
        {"current mine out of range", Replace(good, "\"CurrentMine\": 12", "\"CurrentMine\": 40"), true},
        {"huge elevator level", Replace(good, "\"ElevatorLevel\": 2400", "\"ElevatorLevel\": 2000000000"),
         true},
        {"negative shaft level",
         Replace(good, "\"CorridorLevel\": [\n        800", "\"CorridorLevel\": [\n        -800"), true},
        // Every save holds its mines: a document without them lost the progress, it is no new game.
        {"empty document", "{}", true, 1},
        {"without its mines", Without(good, "Mines"), true, 1},
        {"mines null", Replace(good, "\"Mines\": [", "\"Mines\": null, \"Old\": ["), true, 1},
        {"without its cash", Without(good, "Cash"), true},
        {"a mine without its levels", Replace(good, "\"ElevatorLevel\": 2400,", ""), true},
        // Amounts and multiples no play produces.
        {"boost multiple 1e308", Replace(good, "\"10\": 638718048000000005", "\"1e308\": 638718048000000005"),
         true},
        {"negative super cash", Replace(good, "\"SuperCash\": 98765.0", "\"SuperCash\": -5000.0"), true},
        {"negative net worth",
         Replace(good, "\"CashNetworth\": 9.87654321098765e+145", "\"CashNetworth\": -1e30"), true},
        {"active card of no station",
         Replace(good, "\"CurrentActiveGroundCard\": 19", "\"CurrentActiveGroundCard\": -7"), true},
        {"negative item count",
         Replace(good, "\"Inventory\": {\n    \"1\": 4", "\"Inventory\": {\n    \"1\": -2"), true},
        {"stamp before the calendar",
         Replace(good, "\"MineLastTimeVisit\": 638712000000000089",
                 "\"MineLastTimeVisit\": -9223372036854775808"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The damaged text is expected under the key, ".corrupt." and the stamp:
        // "SaveGameData.corrupt.638712000000000000".
        const std::string asideKey = std::string(kKey) + ".corrupt." + std::to_string(kStamp);
        {
            SCOPED_TRACE("with a good previous generation");
            // Each block has its own store, so a copy kept aside in one cannot satisfy the checks
            // of the other.
            MemoryPreferenceStore store;
            store.SetString(kKey, good);
            // The second write moves the good text to the previous generation and makes the
            // damaged one current.
            store.SetString(kKey, c.text);
            const auto loaded = Load(store);
            EXPECT_EQ(loaded.report.outcome, LoadOutcome::RestoredFromBackup);
            EXPECT_TRUE(loaded.report.TellPlayer());
            EXPECT_FALSE(loaded.report.problem.empty());
            EXPECT_EQ(loaded.value, goodData);
            EXPECT_EQ(loaded.report.keptAsideKey, asideKey);
            EXPECT_EQ(store.GetString(asideKey), c.text);
            EXPECT_EQ(store.GetString(kKey), c.text) << "loading alone never overwrites the save";
        }
        {
            SCOPED_TRACE("without a backup");
            MemoryPreferenceStore store;
            store.SetString(kKey, c.text);
            const auto loaded = Load(store);
            // With nothing to fall back on, a document that parses is repaired, and one that does
            // not gives way to defaults.
            EXPECT_EQ(loaded.report.outcome,
                      c.readable ? LoadOutcome::Repaired : LoadOutcome::DefaultsAfterDamage);
            EXPECT_TRUE(loaded.report.TellPlayer());
            EXPECT_EQ(store.GetString(asideKey), c.text);
            if (c.readable) {
                EXPECT_EQ(loaded.value.Mines.size(), c.minesRepaired)
                    << "the repair keeps the player's mines";
            } else {
                // One mine and 10 cash on Grass are the marks of a new game, which the 15-mine
                // fixture cannot be mistaken for.
                EXPECT_EQ(loaded.value.Mines.size(), 1u);
                EXPECT_EQ(loaded.value.Continents[ContinentType::Grass].Cash, 10);
            }
        }
    }
}

// When the backup needs repairs too, the one that lost less is played on:
// the newer one on a tie, the backup against a document cut down to nothing.
TEST(DocumentLoader, WhenBothNeedRepairsTheOneThatLostLessIsUsed) {
    const std::string good = test::ReadSaveFixture("late-game.json");
    const std::string oneBadLevel = Replace(good, "\"ElevatorLevel\": 2400", "\"ElevatorLevel\": 2000000000");
    // Built on oneBadLevel, so it carries both the elevator and the ground damage: two losses
    // against one.
    const std::string twoBadLevels =
        Replace(oneBadLevel, "\"GroundLevel\": 2400", "\"GroundLevel\": 2000000000");
    // The newer document, told apart by its super cash.
    const std::string newerOneBadLevel = Replace(oneBadLevel, "\"SuperCash\": 98765.0", "\"SuperCash\": 5.0");
    const struct {
        const char* what;
        std::string previous, current;
        bool backupWins;
    } cases[] = {
        {"an empty document against a backup with one bad level", oneBadLevel, "{}", true},
        {"the newer one on a tie", oneBadLevel, newerOneBadLevel, false},
        {"the backup lost more", twoBadLevels, newerOneBadLevel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPreferenceStore store;
        store.SetString(kKey, c.previous);
        store.SetString(kKey, c.current);
        const auto loaded = Load(store);
        // The outcome is Repaired even when the backup wins, because the backup needed repairs as
        // well.
        EXPECT_EQ(loaded.report.outcome, LoadOutcome::Repaired);
        // Read without repairs, so only super cash is compared, a member the damage leaves alone:
        // 98765 marks the backup and 5 the newer document.
        const SavegameData expected = ReadSavegameJson(c.backupWins ? c.previous : c.current);
        EXPECT_EQ(loaded.value.SuperCash, expected.SuperCash);
        EXPECT_EQ(loaded.value.Mines.size(), 15u) << "the player's mines";
    }
}

TEST(DocumentLoader, DamagedBackupIsKeptAsideToo) {
    MemoryPreferenceStore store;
    // Neither text parses, and they differ by one bracket so that the two kept copies can be told
    // apart.
    store.SetString(kKey, "{\"Cash\": [");
    store.SetString(kKey, "{\"Cash\": ");
    const auto loaded = Load(store);
    EXPECT_EQ(loaded.report.outcome, LoadOutcome::DefaultsAfterDamage);
    EXPECT_EQ(store.GetString(loaded.report.keptAsideKey), "{\"Cash\": ");
    // The backup's copy goes under the same key with ".previous" added, so it does not overwrite
    // the current one's.
    EXPECT_EQ(store.GetString(loaded.report.keptAsideKey + ".previous"), "{\"Cash\": [");
}

TEST(DocumentLoader, SoundOrMissingSaveIsNotNews) {
    const std::string good = test::ReadSaveFixture("late-game.json");
    MemoryPreferenceStore store;
    const auto fresh = Load(store);
    // The value is the same one-mine default as after damage; only the outcome separates a first
    // start from a lost save.
    EXPECT_EQ(fresh.report.outcome, LoadOutcome::Fresh);
    EXPECT_FALSE(fresh.report.TellPlayer());
    EXPECT_EQ(fresh.value.Mines.size(), 1u);

    // An empty document as the backup shows that a poor previous generation does not matter while
    // the current one is sound.
    store.SetString(kKey, "{}");
    store.SetString(kKey, good);
    const auto clean = Load(store);
    EXPECT_EQ(clean.report.outcome, LoadOutcome::Clean);
    EXPECT_FALSE(clean.report.TellPlayer());
    EXPECT_TRUE(clean.report.keptAsideKey.empty());
    // Looks in the store itself, since an empty keptAsideKey alone would not prove that no copy
    // was written.
    EXPECT_FALSE(store.HasKey(std::string(kKey) + ".corrupt." + std::to_string(kStamp)));
}

// Bytes damaged on disk are caught by the file store's own check, before the
// document is read: the player must still hear that the save was not used as
// it stood, whether the backup took over or nothing was left.
TEST(DocumentLoader, DamageTheFileStoreCaughtIsNewsToo) {
    namespace fs = std::filesystem;
    const std::string good = test::ReadSaveFixture("late-game.json");
    for (const bool withBackup : {true, false}) {
        std::string pattern = (fs::temp_directory_path() / "dvdoc-XXXXXX").string();
        // mkdtemp writes the final name over the six X's in place, so it needs the string's own
        // writable buffer.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        const fs::path folder = pattern;
        {
            // This scope ends the first store before its files are changed, so the second one has
            // to read them from disk.
            FilePreferenceStore store(folder);
            if (withBackup) store.SetString(kKey, good);
            store.SetString(kKey, good);
        }
        // Overwrites just the ".pref" files. The restore expected below relies on the previous
        // generation being stored under another extension.
        for (const auto& file : fs::directory_iterator(folder))
            if (file.path().extension() == ".pref") std::ofstream(file.path(), std::ios::trunc) << "torn";

        FilePreferenceStore reopened(folder);
        const auto loaded = Load(reopened);
        // Without a backup the result must be DefaultsAfterDamage and not Fresh, although no
        // document could be read.
        EXPECT_EQ(loaded.report.outcome,
                  withBackup ? LoadOutcome::RestoredFromBackup : LoadOutcome::DefaultsAfterDamage)
            << withBackup;
        EXPECT_TRUE(loaded.report.TellPlayer()) << withBackup;
        EXPECT_EQ(loaded.value.Mines.size(), withBackup ? 15u : 1u) << withBackup;
        // Reached even after a failed EXPECT, since those do not leave the test body.
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace dv
