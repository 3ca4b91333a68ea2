/*
 * Checks how game and settings records turn into JSON and back, and which documents the readers
 * refuse. Most tests send a record through the writer and the reader and compare it as a whole, or
 * feed in hand-written text and look at single members. Absent members take defaults and unknown
 * ones are skipped, but a known member of the wrong type raises SaveFormatError. The writer raises
 * the same error for numbers JSON cannot express.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/SavegameJson.h"

namespace dv {
namespace {

TEST(SavegameJson, DefaultsRoundTrip) {
    const SavegameData defaults;
    const std::string text = WriteSavegameJson(defaults);
    EXPECT_EQ(ReadSavegameJson(text), defaults);
    // Comparing the text as well catches differences that equality of the records might not show,
    // such as a changed member order.
    EXPECT_EQ(WriteSavegameJson(ReadSavegameJson(text)), text);

    SettingData settings;
    // The settings are changed step by step and read back after each step, so a failure points to
    // the members set last.
    settings.SetMusic(false);
    EXPECT_EQ(ReadSettingJson(WriteSettingJson(settings)), settings);
    settings.SetLanguage("en");
    EXPECT_EQ(ReadSettingJson(WriteSettingJson(settings)), settings);
    settings.SetSharePlayerInfo(true);
    settings.SetUserId("k3v9q2m7x4ab");
    settings.SetFriendIds({"ruby-digger", "jade_miner"});
    EXPECT_EQ(ReadSettingJson(WriteSettingJson(settings)), settings);
    // The name mixes Chinese characters with ASCII, so text beyond ASCII has to come back
    // unchanged too.
    settings.SetPlayerName("阿明 the Bold");
    settings.SetPlayerAvatar("ground_senior");
    EXPECT_EQ(ReadSettingJson(WriteSettingJson(settings)), settings);
}

// Settings written before there was a language choice read as "not chosen",
// which the start fills from the locale; their other members stay as they were.
TEST(SavegameJson, SettingsWithoutALanguageHaveNoneChosen) {
    const SettingData old =
        ReadSettingJson(R"({"HasLikeFanpage": true, "Sound": false, "Music": true, "Notification": true})");
    EXPECT_EQ(old.Language(), "");
    EXPECT_TRUE(old.HasLikeFanpage());
    EXPECT_FALSE(old.Sound());
    // A language not chosen is left out of the text, not written as an empty one, so the next read
    // again finds none chosen.
    EXPECT_EQ(WriteSettingJson(old).find("Language"), std::string::npos);
    // Absence is allowed, a wrong type is not: a number here is refused instead of being read as
    // "not chosen".
    EXPECT_THROW(ReadSettingJson(R"({"Language": 7})"), SaveFormatError);
    // Nor did they know sharing: it stays off, and the player has no id or friends yet.
    EXPECT_FALSE(old.SharePlayerInfo());
    EXPECT_EQ(old.UserId(), "");
    EXPECT_TRUE(old.FriendIds().empty());
    // Nor a text size: the templates' own.
    EXPECT_EQ(old.TextSize(), 100);
}

// A text size is one of the three offered; any other reads as 100 %.
TEST(SavegameJson, TheTextSizeIsOneOfTheThreeOffered) {
    // Each pair holds the stored size and the size read. 120 lies between two offered sizes and
    // still gives 100, so there is no rounding to the nearest one.
    for (const auto& [stored, read] :
         {std::pair{115, 115}, {130, 130}, {100, 100}, {120, 100}, {-5, 100}, {0, 100}}) {
        SCOPED_TRACE(stored);
        const SettingData settings = ReadSettingJson(R"({"TextSize": )" + std::to_string(stored) + "}");
        EXPECT_EQ(settings.TextSize(), read);
        // The corrected size has to survive another write and read, so a stored 120 settles at
        // 100.
        EXPECT_EQ(ReadSettingJson(WriteSettingJson(settings)).TextSize(), read);
    }
}

TEST(SavegameJson, AbsentListsAndRecordsAreNullAndDefaultsAreTheRecordsOwn) {
    const SavegameData read = ReadSavegameJson("{}");
    EXPECT_EQ(read.Continents[ContinentType::Grass].Cash, 10);
    EXPECT_EQ(read.Continents[ContinentType::Sand].Cash, 10);
    EXPECT_EQ(read.CurrentActiveGroundCard, 10);
    EXPECT_EQ(read.CurrentActiveElevatorCard, 20);
    const std::string text = WriteSavegameJson(read);
    // A list or record that was never set is written as null, not left out and not written as an
    // empty one.
    EXPECT_NE(text.find("\"ExpeditionChooseList\": null"), std::string::npos);
    EXPECT_NE(text.find("\"CurrentExpedition\": null"), std::string::npos);

    // An empty mine object must take the mine's own defaults. -1 stands for no manager chosen; a
    // zero would be a possible dictionary key.
    const MineSavegame mine = ReadSavegameJson(R"({"Mines":[{}]})").Mines.at(0);
    EXPECT_EQ(mine.ElevatorCurrentManager, -1);
    EXPECT_EQ(mine.GroundCurrentManager, -1);
}

// One record per continent in code; in the document the names and order older
// versions wrote: each kind for every continent, super cash among the cash.
TEST(SavegameJson, ContinentsAreWrittenFlatUnderTheirStoredNames) {
    SavegameData data;
    // Each value shows where it belongs: the tens give the kind and the units the continent, so 32
    // is SkillPointBuyCash of the second continent. Two swapped members would show up in the text.
    int n = 1;
    for (ContinentSavegame& continent : data.Continents) {
        continent.Cash = n;
        continent.CashNetworth = 10 + n;
        continent.SkillPoint = 20 + n;
        continent.SkillPointBuyCash = 30 + n;
        continent.SkillPointNetworth = 40 + n;
        ++n;
    }
    const std::string text = WriteSavegameJson(data);
    // Matched as one block, so names, order, indentation and the neighbouring members are all
    // fixed. The spelling SandCashNetWorth, unlike its two siblings, is part of the stored format;
    // evening it out would orphan the value in existing saves.
    const std::string written = R"(
  "CurrentShaftUnlocked": 0,
  "Cash": 1.0,
  "SandCash": 2.0,
  "SakuraCash": 3.0,
  "SuperCash": 0.0,
  "CashNetworth": 11.0,
  "SandCashNetWorth": 12.0,
  "SakuraCashNetworth": 13.0,
  "SuperCashNetworth": 0.0,
  "SkillPointGrass": 21,
  "SkillPointSand": 22,
  "SkillPointSakura": 23,
  "SkillPointGrassBuyCash": 31,
  "SkillPointSandBuyCash": 32,
  "SkillPointSakuraBuyCash": 33,
  "SkillPointGrassNetworth": 41,
  "SkillPointSandNetworth": 42,
  "SkillPointSakuraNetworth": 43,
  "UnlockedLaboratory": false,
)";
    EXPECT_NE(text.find(written), std::string::npos) << text;
    // The text alone does not prove that the reader maps each flat name back to the right
    // continent; this does.
    EXPECT_EQ(ReadSavegameJson(text), data);
}

TEST(SavegameJson, KeepsTicksExactAndDoublesShortest) {
    SavegameData data;
    data.DailyRewardLastTime = 638400000000000123;  // above 2^53: a double would round it
    // The largest 64-bit value, 9223372036854775807, is the upper edge of what a tick member can
    // hold.
    data.LocalNotificationDictionary.Set(1, std::numeric_limits<int64_t>::max());
    // This sum is 0.30000000000000004, not 0.3. It needs all 17 digits, so a writer using fewer
    // would change the value.
    data.Continents[ContinentType::Grass].Cash = 0.1 + 0.2;
    data.SuperCash = 1e250;
    data.BoostMultipleEndTime.Set(2.0, 5);
    data.BoostMultipleEndTime.Set(2.5, 6);
    const std::string text = WriteSavegameJson(data);
    EXPECT_NE(text.find("638400000000000123"), std::string::npos);
    EXPECT_NE(text.find("\"2\": 5"), std::string::npos) << "a whole double key is written without a point";
    EXPECT_NE(text.find("\"2.5\": 6"), std::string::npos);
    EXPECT_EQ(ReadSavegameJson(text), data);
}

TEST(SavegameJson, ReadsTheFormsOtherWritersUse) {
    // Keys with a point, whole numbers written as doubles, nulls for empty
    // containers, members this version does not know.
    const SavegameData read = ReadSavegameJson(R"({
        "BoostMultipleEndTime": {"2.0": 7, "10": 8},
        "CurrentMine": 3.0,
        "Inventory": null, "CouponSubmitList": null,
        "Mines": [{"CorridorLevel": null, "SomethingNew": [1, 2]}],
        "FutureMember": {"deep": true}
    })");
    // Has to stop the test on failure, because the next line dereferences the result. The key was
    // written "2.0" and is found by its numeric value.
    ASSERT_NE(read.BoostMultipleEndTime.Find(2.0), nullptr);
    EXPECT_EQ(*read.BoostMultipleEndTime.Find(2.0), 7);
    EXPECT_EQ(*read.BoostMultipleEndTime.Find(10.0), 8);
    EXPECT_EQ(read.CurrentMine, 3);
    EXPECT_TRUE(read.Inventory.empty());
    EXPECT_TRUE(read.Mines.at(0).CorridorLevel.empty());
}

TEST(SavegameJson, KeepsDictionaryOrderAsWritten) {
    // The keys 7, 2, 30 are in neither numeric nor alphabetical order, so sorting of either kind
    // on the way in would be noticed.
    const SavegameData read = ReadSavegameJson(R"({"Inventory": {"7": 1, "2": 2, "30": 3}})");
    std::vector<int> keys;
    for (const auto& [key, count] : read.Inventory) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{7, 2, 30}));
}

TEST(SavegameJson, RefusesToWriteNonFiniteNumbers) {
    // JSON has no spelling for these values, so writing them would produce a document that cannot
    // be read back.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SavegameData data;
        data.Mines.emplace_back();
        data.Mines[0].IdleCash = bad;
        EXPECT_THROW(WriteSavegameJson(data), SaveFormatError);
        // A second record, so that the bad dictionary key is the only reason to refuse; the first
        // one already fails on its value.
        SavegameData keyed;
        keyed.BoostMultipleStartTime.Set(bad, 1);
        EXPECT_THROW(WriteSavegameJson(keyed), SaveFormatError);
    }
}

TEST(SavegameJson, RejectsDocumentsThatDoNotFitTheRecord) {
    // The numeric cases sit just outside what a member can hold. 3000000000 exceeds 2147483647,
    // 1e400 exceeds the largest double of about 1.8e308, and 18446744073709551615 fits 64 bits
    // only without a sign.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"truncated", R"({"Cash": 12.5, "Mines": [{"ContinentIndex": 0,)"},
        {"not JSON", "SaveGameData=corrupt"},
        {"not a record", "[1, 2, 3]"},
        {"NaN", R"({"Cash": NaN})"},
        {"Infinity", R"({"Cash": Infinity})"},
        {"overflowing double", R"({"Cash": 1e400})"},
        {"text for a number", R"({"Cash": "10"})"},
        {"null for a number", R"({"SuperCash": null})"},
        {"fraction for an int", R"({"CurrentMine": 1.5})"},
        {"int beyond 32 bits", R"({"CurrentMine": 3000000000})"},
        {"long beyond 64 bits", R"({"DailyRewardLastTime": 18446744073709551615})"},
        {"number for a bool", R"({"UnlockedWorkshop": 1})"},
        {"record for a list", R"({"Mines": {"0": {}}})"},
        {"list for a record", R"({"CurrentExpedition": []})"},
        {"null mine", R"({"Mines": [null]})"},
        {"text key in an int dictionary", R"({"Inventory": {"potion": 1}})"},
        {"key with trailing text", R"({"SkillSaveGame": {"12abc": 1}})"},
        {"infinite double key", R"({"BoostMultipleEndTime": {"inf": 1}})"},
        {"wrong type deep inside", R"({"Mines": [{"CorridorManagerDictionary": {"0": {"BuyOrder": "x"}}}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An exception of an unrelated type fails here as well, so errors from parsing and
        // converting have to arrive as SaveFormatError.
        EXPECT_THROW(ReadSavegameJson(c.text), SaveFormatError);
    }
    EXPECT_THROW(ReadSettingJson(R"({"Sound": "yes"})"), SaveFormatError);
    EXPECT_THROW(ReadSettingJson("tru"), SaveFormatError);
}

// Deep enough to overflow the stack if any part of reading recursed per level.
TEST(SavegameJson, RefusesNestingDeeperThanAnySaveWhereverItSits) {
    // The brackets balance, so the nesting is well formed and its depth is what stands out.
    const std::string lists = std::string(50000, '[') + std::string(50000, ']');
    std::string objects;
    for (int i = 0; i < 50000; ++i) objects += "{\"a\":";
    // The innermost value is a plain 0, followed by one closing brace for each object opened
    // above.
    objects += "0" + std::string(50000, '}');
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"inside a known list", R"({"CouponSubmitList": [)" + lists + R"(], "DailyRewardCycleCount": 1})"},
        {"an unknown member", R"({"Later": )" + objects + R"(, "Cash": 1})"},
        {"the root itself", lists},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ReadSavegameJson(c.text), SaveFormatError);
        // The settings reader gets the same texts, since the limit has to hold for both kinds of
        // document.
        EXPECT_THROW(ReadSettingJson(c.text), SaveFormatError);
    }
    // What the game itself nests stays readable, with room to spare.
    std::string nested = "1";
    // Twenty lists inside the root record make 21 levels, and a depth limit must stay above that.
    for (int i = 0; i < 20; ++i) nested = "[" + nested + "]";
    EXPECT_NO_THROW(ReadSavegameJson(R"({"Later": )" + nested + "}"));
}

TEST(SavegameJson, ErrorNamesTheMember) {
    try {
        ReadSavegameJson(R"({"Mines": [{}, {"CorridorLevel": [1, "two"]}]})");
        // Without this the test would pass when nothing is thrown, as the catch block would never
        // run.
        FAIL() << "accepted a text shaft level";
    } catch (const SaveFormatError& e) {
        // The path counts from zero: the second mine and its second shaft level, where the text
        // "two" stands. An error naming only the outer member would not be enough.
        EXPECT_NE(std::string(e.what()).find("Mines[1].CorridorLevel[1]"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace dv
