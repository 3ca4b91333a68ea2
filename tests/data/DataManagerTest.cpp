/*
 * Tests how the player's progress and settings move between memory and a key-value store: what a
 * start loads, repairs or restores, what a save writes, and when copies are kept. A test fills an
 * in-memory store, builds a DataManager over it with small hand-made tables and a clock of its
 * own, then compares the values in memory, the reported outcome and the stored text. The store
 * belongs to the fixture and outlives the manager, so dropping one manager and building another
 * plays a restart. Changes to the game stay in memory until a save, which is why many tests look
 * at both sides.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/DataManager.h"
#include "data/SaveCode.h"
#include "data/SavegameJson.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Object.h"

namespace dv {
namespace {

constexpr int64_t kNow = 638712000000000000;

// Four cards of three levels, a skill per continent tree, three days of rewards.
DataTables SmallTables() {
    // Rows filled by hand pass the same checks in BuildIndexes as rows from files, so they have to
    // fit together: lists as long as MaxLevel, and rewards that name an existing item.
    DataTables t;
    for (int id : {0, 1, 10, 20}) {
        DataTables::CollectibleRow card;
        card.CollectibleID = id;
        // Integer division puts cards 0 and 1 in type 1, card 10 in type 2 and card 20 in type 3.
        // A new game is expected to own 0, 10 and 20, one of each type.
        card.CollectibleType = 1 + id / 10;
        card.MaxLevel = 3;
        t.CollectiblesEntity.Params.push_back(card);
        for (int level = 1; level <= 3; ++level) {
            DataTables::CollectibleLevelRow row;
            row.CollectibleID = id;
            row.CollectibleLevel = level;
            row.ProductionFactor = level;
            t.CollectibleProductionFactorsEntity.Params.push_back(row);
        }
    }
    for (int path = 0; path < 3; ++path) {
        DataTables::SkillRow skill;
        skill.SkillID = path;
        skill.ParentId = -1;
        skill.SkillPathID = path;
        skill.MaxLevel = 3;
        // Equals the sum of the level costs below: path 2 gives 3 + 3 + 6 = 12. The different
        // totals 10, 11 and 12 let a test tell whose tree was read.
        skill.MaxSkillPoints = 10 + path;
        skill.ParamX = {1, 2, 3};
        skill.SkillPoint = {3, 3, 4 + path};
        t.SkillEntity.Params.push_back(skill);
    }
    DataTables::ItemRow item;
    item.ItemID = 1;
    t.ItemsEntity.Params.push_back(item);
    for (int day = 0; day < 3; ++day) {
        DataTables::DailyRewardRow reward;
        reward.CycleCount = day;
        reward.ItemID = 1;
        t.DailyRewardEntity.Params.push_back(reward);
    }
    // Has to come after the last push_back: indexes point into the row vectors, and a growing
    // vector may move its rows.
    t.BuildIndexes();
    return t;
}

struct DataManagerTest : ::testing::Test {
    MemoryPreferenceStore store;
    std::unique_ptr<DataManager> Make() {
        return std::make_unique<DataManager>(store, SmallTables(), [] { return kNow; });
    }
};

TEST_F(DataManagerTest, FreshInstallWritesBothDocumentsFromDefaults) {
    auto dm = Make();
    EXPECT_FALSE(dm->SavegameLoad().TellPlayer());
    EXPECT_FALSE(dm->SettingLoad().TellPlayer());
    const SavegameData& data = dm->SavegameData();
    ASSERT_EQ(data.Mines.size(), 1u);
    EXPECT_EQ(data.SavegameVersion, 3.2);
    EXPECT_EQ(dm->GrassCash(), 10);
    EXPECT_EQ(dm->SandCash(), 10);
    EXPECT_EQ(dm->SakuraCash(), 10);
    EXPECT_EQ(dm->SuperCash(), 0);
    std::vector<int> owned;
    for (const auto& [id, card] : data.CollectibleSavegames)
        if (card.Level == 1) owned.push_back(id);
    EXPECT_EQ(owned, (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(data.CollectibleSavegames.size(), 4u);

    EXPECT_EQ(ReadSavegameJson(store.GetString("SaveGameData")), data);
    const SettingData settings = ReadSettingJson(store.GetString("SettingData"));
    EXPECT_FALSE(settings.HasLikeFanpage());
    EXPECT_TRUE(settings.Sound() && settings.Music() && settings.Notification());
}

TEST_F(DataManagerTest, SettingsAreWrittenOnEveryChangeAndTheSaveOnlyWhenAsked) {
    auto dm = Make();
    Object listener;
    int calls = 0;
    dm->OnSettingChangeCallback.Add(&listener, [&] { ++calls; });

    dm->SettingData().SetSound(false);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ReadSettingJson(store.GetString("SettingData")).Sound());

    const std::string saved = store.GetString("SaveGameData");
    // Changes memory only. The stored text stays as it was until Savegame runs, so cash set after
    // the last save would be gone at a restart.
    dm->SetCash(500);
    EXPECT_EQ(store.GetString("SaveGameData"), saved);
    EXPECT_TRUE(dm->Savegame());
    EXPECT_EQ(ReadSavegameJson(store.GetString("SaveGameData")).Continents[ContinentType::Grass].Cash, 500);

    // The next start reads what was written.
    dm.reset();
    auto again = Make();
    EXPECT_FALSE(again->SettingData().Sound());
    EXPECT_EQ(again->GrassCash(), 500);
}

// A listener is registered together with the Object that owns it, and a callback whose owner is
// gone is skipped. Otherwise the settings change made by the wipe would call into a destroyed
// object.
TEST_F(DataManagerTest, CallbacksOfListenersDestroyedByAWipeNeverRun) {
    auto dm = Make();
    auto oldAudio = std::make_unique<Object>();
    Object survivor;
    std::vector<std::string> calls;
    dm->OnSettingChangeCallback.Add(oldAudio.get(), [&] { calls.push_back("old"); });
    dm->OnSettingChangeCallback.Add(&survivor, [&] { calls.push_back("survivor"); });

    oldAudio.reset();  // the wipe destroys the central game object and its children
    dm->SetSuperCash(99);
    dm->DeleteDataAndReset();
    EXPECT_EQ(calls, std::vector<std::string>{"survivor"});
    EXPECT_EQ(dm->SuperCash(), 0);
    EXPECT_TRUE(store.HasKey("SaveGameData"));
    EXPECT_TRUE(store.HasKey("SettingData"));
}

// The damaged text goes to a key of its own, named by the load report, and the restored game takes
// its place under the main key. Neither the earlier game nor the broken text is lost.
TEST_F(DataManagerTest, DamagedSaveRaisesTheNoticeAndIsReplacedOnlyAfterItIsKeptAside) {
    SavegameData previous;
    previous.Continents[ContinentType::Grass].Cash = 77;
    previous.Mines.emplace_back();
    store.SetString("SaveGameData", WriteSavegameJson(previous));
    // The second write to a key turns the first into the store's backup generation. This text
    // stops inside a string and cannot be parsed, so the load falls back to the document with 77.
    store.SetString("SaveGameData", R"({"Cash": 12, "Mines": [{"Elevator)");
    auto dm = Make();
    const LoadReport& load = dm->SavegameLoad();
    EXPECT_TRUE(load.TellPlayer());
    EXPECT_EQ(load.outcome, LoadOutcome::RestoredFromBackup);
    EXPECT_EQ(dm->GrassCash(), 77);
    EXPECT_EQ(store.GetString(load.keptAsideKey), R"({"Cash": 12, "Mines": [{"Elevator)");
    EXPECT_EQ(ReadSavegameJson(store.GetString("SaveGameData")).Continents[ContinentType::Grass].Cash, 77);
}

// JSON has no infinity, so such a document could not be read back. Savegame refuses it, and the
// last good save with 1234 stays in place.
TEST_F(DataManagerTest, NonFiniteNumbersNeverReachTheStore) {
    auto dm = Make();
    dm->SetCash(1234);
    ASSERT_TRUE(dm->Savegame());
    const std::string good = store.GetString("SaveGameData");
    dm->SetCash(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(dm->Savegame());
    EXPECT_EQ(store.GetString("SaveGameData"), good);
}

// The clock the saves see, moved by the test.
struct KeptCopiesTest : DataManagerTest {
    Ticks now = kNow;
    std::unique_ptr<DataManager> MakeAtNow() {
        // Reads the member at each call, so adding to now also moves the time of a manager that is
        // already running. The manager must not outlive the fixture.
        return std::make_unique<DataManager>(store, SmallTables(), [this] { return now; });
    }
    // The cash of each kept copy, newest first.
    std::vector<double> KeptCash() {
        std::vector<double> cash;
        for (const std::string& doc : SaveBackups(store).NewestFirst())
            cash.push_back(ReadSavegameJson(doc).Continents[ContinentType::Grass].Cash);
        return cash;
    }
    static constexpr Ticks kMinute = 60 * kTicksPerSecond;
};

// The hour counts from the manager's start: the save at 59 minutes adds no copy, the one at 60
// keeps the game with 200, and the 100 never becomes a copy. A clean restart then adds a second
// 200 without waiting.
TEST_F(KeptCopiesTest, OneAtEachCleanStartAndOnePerHourOfPlayNotBefore) {
    auto dm = MakeAtNow();  // a new game: nothing worth a copy yet
    EXPECT_TRUE(KeptCash().empty());
    dm->SetCash(100);
    now += 59 * kMinute;
    dm->Savegame();
    EXPECT_TRUE(KeptCash().empty());
    dm->SetCash(200);
    now += 1 * kMinute;
    dm->Savegame();
    EXPECT_EQ(KeptCash(), std::vector<double>{200});

    dm.reset();  // the next start loads clean: a copy at once
    dm = MakeAtNow();
    EXPECT_EQ(KeptCash(), (std::vector<double>{200, 200}));
    // A clock set back a day starts the hour again instead of waiting a day.
    now -= 24 * 60 * kMinute;
    // The save right after the clock was set back adds no copy and only starts the count again;
    // the copy with 300 comes from the save 60 minutes later. Had both kept one, 300 would be
    // listed twice.
    dm->SetCash(300);
    dm->Savegame();
    now += 60 * kMinute;
    dm->Savegame();
    // Copies are ordered as they were kept, whatever the clock said.
    EXPECT_EQ(KeptCash(), (std::vector<double>{300, 200, 200}));
}

// When the current and the previous text both fail to parse, the load goes through the kept copies
// from the newest to the oldest and takes the first clean one.
TEST_F(KeptCopiesTest, BothGenerationsDamagedComeBackFromTheNewestCleanCopy) {
    {
        auto dm = MakeAtNow();
        for (double cash : {1000.0, 2000.0}) {
            dm->SetCash(cash);
            now += 60 * kMinute;
            dm->Savegame();
        }
    }
    ASSERT_EQ(KeptCash(), (std::vector<double>{2000, 1000}));
    struct Case {
        const char* name;
        bool newestCopyDamaged;
        double cash;
    };
    for (const Case& c :
         {Case{"newest copy", false, 2000}, Case{"older copy past a damaged one", true, 1000}}) {
        SCOPED_TRACE(c.name);
        MemoryPreferenceStore damaged;
        for (int slot = 0; slot < SaveBackups::kSlots; ++slot)
            if (store.HasKey(SaveBackups::SlotKey(slot)))
                damaged.SetString(SaveBackups::SlotKey(slot), store.GetString(SaveBackups::SlotKey(slot)));
        // Slot 1 holds the newest copy, the one with 2000. Its document is cut short, so the
        // search has to go on to 1000.
        if (c.newestCopyDamaged) damaged.SetString(SaveBackups::SlotKey(1), "kept 99 1\n{\"Mines\": [");
        // Two writes damage both generations: the second pushes the first into the backup place,
        // and neither text is complete JSON.
        damaged.SetString("SaveGameData", R"({"Cash": 5)");
        damaged.SetString("SaveGameData", R"({"Mines": [{)");
        DataManager dm(damaged, SmallTables(), [this] { return now; });
        EXPECT_EQ(dm.SavegameLoad().outcome, LoadOutcome::RestoredFromKeptCopy);
        EXPECT_TRUE(dm.SavegameLoad().TellPlayer());
        EXPECT_EQ(dm.GrassCash(), c.cash);
        // Nothing damaged is lost: both generations stay kept aside.
        EXPECT_EQ(damaged.GetString(dm.SavegameLoad().keptAsideKey), R"({"Mines": [{)");
        EXPECT_EQ(damaged.GetString(dm.SavegameLoad().keptAsideKey + ".previous"), R"({"Cash": 5)");
    }
}

// Savegame tries a write up to kWriteAttempts times before it returns false, so with one failure
// fewer the last attempt still succeeds. OnSaveFailed runs when saves change from working to
// failing, and not again until one has succeeded in between.
TEST_F(DataManagerTest, FailedSavesAreRetriedToldOnceAndTheNextGoodOneStoresEverything) {
    auto dm = Make();
    Object listener;
    int told = 0;
    dm->OnSaveFailed.Add(&listener, [&] { ++told; });

    // A passing fault costs nothing and is not news.
    store.FailNextWrites(DataManager::kWriteAttempts - 1);
    dm->SetCash(1);
    EXPECT_TRUE(dm->Savegame());
    EXPECT_FALSE(dm->SaveFailing());
    EXPECT_EQ(told, 0);

    // A full disk: every save of the run fails, the player hears of it once.
    store.FailNextWrites(1000);
    for (double cash : {2.0, 3.0, 4.0}) {
        dm->SetCash(cash);
        EXPECT_FALSE(dm->Savegame());
        EXPECT_TRUE(dm->SaveFailing());
    }
    EXPECT_EQ(told, 1);

    // Clears the failures still left over, which the next save would otherwise run into.
    store.FailNextWrites(0);
    dm->SetCash(5);
    EXPECT_TRUE(dm->Savegame());
    EXPECT_FALSE(dm->SaveFailing());
    EXPECT_EQ(ReadSavegameJson(store.GetString("SaveGameData")).Continents[ContinentType::Grass].Cash, 5);

    // A new run of failures is news again.
    store.FailNextWrites(1000);
    EXPECT_FALSE(dm->Savegame());
    EXPECT_EQ(told, 2);
}

// Values beyond what the tables or the mine list hold are mended in different ways. Current mine 7
// of two becomes the last, 1; card level 40 becomes the maximum 3; the unknown skill 55 is
// dropped; day 4 of a three-day cycle wraps round to 4 - 3 = 1.
TEST_F(DataManagerTest, FixUpsIndexOnlyWhatTheTablesHold) {
    SavegameData saved;
    saved.Mines.resize(2);
    saved.Mines[1].MineIndex = 1;
    saved.CurrentMine = 7;
    saved.SkillSaveGame.Set(0, 3);
    saved.SkillSaveGame.Set(55, 1);
    saved.DailyRewardCycleCount = 4;
    // The second value, 40, is the level. Only this card is saved; the load adds the other three,
    // which gives the 4 entries expected below.
    saved.CollectibleSavegames.Set(1, {1, 40, 2});
    store.SetString("SaveGameData", WriteSavegameJson(saved));
    auto dm = Make();
    EXPECT_EQ(dm->SavegameLoad().outcome, LoadOutcome::Repaired);
    const SavegameData& data = dm->SavegameData();
    EXPECT_EQ(data.CurrentMine, 1);
    EXPECT_EQ(&dm->CurrentMineSavegame(), &data.Mines[1]);
    EXPECT_TRUE(data.SkillSaveGame.Contains(0));
    EXPECT_FALSE(data.SkillSaveGame.Contains(55));
    EXPECT_EQ(data.DailyRewardCycleCount, 1);
    EXPECT_EQ(data.CollectibleSavegames.At(1).Level, 3);
    EXPECT_EQ(data.CollectibleSavegames.size(), 4u);
}

// Reads and writes treat a number outside 0 to 2 differently: a read answers with the values of
// Grass, a write is dropped. If a write fell back to Grass as well, its cash of 100 would become
// -1 and the comparison would fail.
TEST_F(DataManagerTest, ContinentAccessorsReadGrassAndWriteNothingOutsideTheThree) {
    auto dm = Make();
    for (int continent : {0, 1, 2}) {
        dm->SetCashByContinent(100 + continent, continent);
        dm->SetCashNetworthByContinent(200 + continent, continent);
        dm->SetSkillPointByContinent(10 + continent, continent);
        dm->SetSkillPointNetworthByContinent(20 + continent, continent);
        dm->SetSkillPointFromCashByContinent(30 + continent, continent);
    }
    // Must be a copy. With a reference, the check after the stray writes would compare the game
    // with itself.
    const SavegameData before = dm->SavegameData();
    for (int outside : {-1, 3, 7}) {
        dm->SetCashByContinent(-1, outside);
        dm->SetCashNetworthByContinent(-1, outside);
        dm->SetSkillPointByContinent(-1, outside);
        dm->SetSkillPointNetworthByContinent(-1, outside);
        dm->SetSkillPointFromCashByContinent(-1, outside);
    }
    EXPECT_EQ(dm->SavegameData(), before);

    // The last two rows ask for -1 and 5 and expect the numbers of continent 0. maxPoints is not
    // set by the test but comes from the tables, 10 + path.
    const struct {
        int continent;
        double cash, networth;
        int points, pointsEver, pointsBought, maxPoints;
    } cases[] = {
        {0, 100, 200, 10, 20, 30, 10},  {1, 101, 201, 11, 21, 31, 11}, {2, 102, 202, 12, 22, 32, 12},
        {-1, 100, 200, 10, 20, 30, 10}, {5, 100, 200, 10, 20, 30, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.continent);
        EXPECT_EQ(dm->CashByContinent(c.continent), c.cash);
        EXPECT_EQ(dm->CashNetworthByContinent(c.continent), c.networth);
        EXPECT_EQ(dm->SkillPointByContinent(c.continent), c.points);
        EXPECT_EQ(dm->SkillPointNetworthByContinent(c.continent), c.pointsEver);
        EXPECT_EQ(dm->SkillPointFromCashByContinent(c.continent), c.pointsBought);
        EXPECT_EQ(dm->MaxSkillPointByContinent(c.continent), c.maxPoints);
    }
    EXPECT_EQ(dm->SandCashNetWorth(), 201);
    EXPECT_EQ(dm->SakuraCash(), 102);
}

// The named per-continent accessors are the continents' records, nothing kept aside.
TEST_F(DataManagerTest, NamedContinentAccessorsAreTheContinentsRecords) {
    auto dm = Make();
    dm->SetGrassCash(1);
    dm->SetSandCash(2);
    dm->SetSakuraCash(3);
    dm->SetGrassCashNetWorth(11);
    dm->SetSandCashNetWorth(12);
    dm->SetSakuraCashNetWorth(13);
    const auto& continents = dm->SavegameData().Continents;
    for (ContinentType continent : CONTINENTS) {
        const int number = static_cast<int>(continent);
        SCOPED_TRACE(number);
        EXPECT_EQ(continents[continent].Cash, 1 + number);
        EXPECT_EQ(continents[continent].CashNetworth, 11 + number);
        EXPECT_EQ(dm->CashByContinent(number), 1 + number);
        EXPECT_EQ(dm->CashNetworthByContinent(number), 11 + number);
    }
    EXPECT_EQ((std::array{dm->GrassCash(), dm->SandCash(), dm->SakuraCash()}), (std::array{1.0, 2.0, 3.0}));
    EXPECT_EQ((std::array{dm->GrassCashNetWorth(), dm->SandCashNetWorth(), dm->SakuraCashNetWorth()}),
              (std::array{11.0, 12.0, 13.0}));
}

TEST_F(DataManagerTest, CurrentContinentAndIdleCashFollowTheCurrentMine) {
    auto dm = Make();
    SavegameData& data = dm->SavegameData();
    data.Mines.resize(7);
    // Orders 0 to 4 are the mines of continent 0; orders 5 and 6 are mines 0 and 1 of continent 1.
    // IdleCash is order + 1, so the mines hold 1 to 7.
    for (int order = 0; order < 7; ++order) {
        data.Mines[order].ContinentIndex = order / 5;
        data.Mines[order].MineIndex = order % 5;
        data.Mines[order].IdleCash = order + 1;
    }
    data.CurrentMine = 6;
    dm->SetCash(55);
    EXPECT_EQ(dm->SandCash(), 55);
    EXPECT_EQ(dm->Cash(), 55);
    EXPECT_EQ(dm->IdleCash(), 7);
    dm->SetIdleCash(8);
    EXPECT_EQ(data.Mines[6].IdleCash, 8);
    // Adds up the current continent only: 6 from mine 5 and the new 8 from mine 6. The five mines
    // of Grass are left out and counted by the next call.
    EXPECT_EQ(dm->TotalIdleCash(), 6 + 8);
    EXPECT_EQ(dm->TotalIdleCashByContinent(0), 1 + 2 + 3 + 4 + 5);
}

TEST_F(DataManagerTest, OneInstanceForTheProcess) {
    EXPECT_FALSE(DataManager::Exists());
    EXPECT_THROW(DataManager::Instance(), std::logic_error);
    DataManager& first = DataManager::Create(store, SmallTables(), [] { return kNow; });
    EXPECT_EQ(&DataManager::Instance(), &first);
    first.SetSuperCash(5);
    ASSERT_TRUE(first.Savegame());
    // Creating again (a test, or a second boot in one process) starts over from the store.
    DataManager& second = DataManager::Create(store, SmallTables(), [] { return kNow; });
    EXPECT_EQ(&DataManager::Instance(), &second);
    EXPECT_EQ(second.SuperCash(), 5);
    // The instance belongs to the whole process, so it would otherwise stay alive after the
    // fixture's store is gone and break the first check of a repeated run.
    DataManager::Destroy();
    EXPECT_FALSE(DataManager::Exists());
}

// Replacing the live game: a kept copy restored, or a code imported.
struct ReplaceSavegameTest : KeptCopiesTest {
    // Every key of the store and its text, to show a refusal wrote nothing.
    std::map<std::string, std::string> Snapshot() {
        // Covers both documents and each slot for kept copies, used or not, so a copy added by a
        // refused replacement would show up too.
        std::map<std::string, std::string> keys;
        for (const std::string& key : {std::string("SaveGameData"), std::string("SettingData")})
            keys[key] = store.GetString(key);
        for (int slot = 0; slot < SaveBackups::kSlots; ++slot)
            keys[SaveBackups::SlotKey(slot)] = store.GetString(SaveBackups::SlotKey(slot));
        return keys;
    }
    // A sound document of another game: more cash, an hour played.
    std::string OtherGame() {
        MemoryPreferenceStore other;
        DataManager dm(other, SmallTables(), [] { return kNow; });
        dm.SetCash(98765);
        dm.SavegameData().PlayTime = 3600;
        return dm.CurrentDocument();
    }
};

// ReplaceSavegame first keeps the live game as the newest copy and only then puts the new document
// in its place. The test never saves the 111, so what is kept is the game in memory and not the
// last stored text. One minute is far short of the hour, so the copy comes from the replacement
// itself.
TEST_F(ReplaceSavegameTest, TheGameLeftIsKeptFirstSoAReplacementCanBeUndone) {
    auto dm = MakeAtNow();
    dm->SetCash(111);
    dm->SavegameData().PlayTime = 90;
    const std::string before = dm->CurrentDocument();
    const std::string other = OtherGame();

    now += kMinute;
    ASSERT_EQ(dm->ReplaceSavegame(other), DataManager::ReplaceOutcome::Replaced);
    EXPECT_EQ(dm->GrassCash(), 98765);
    EXPECT_EQ(store.GetString("SaveGameData"), other);
    // The game left is the newest kept copy, listed with its stamp, play time and cash.
    const auto kept = dm->KeptSaves();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front().document, before);
    EXPECT_EQ(kept.front().kept, now);
    EXPECT_EQ(kept.front().glance.playTime, 90);
    EXPECT_EQ(kept.front().glance.cash, 111);

    // Restoring it brings back the game byte for byte; the imported one is kept in turn.
    ASSERT_EQ(dm->ReplaceSavegame(kept.front().document), DataManager::ReplaceOutcome::Replaced);
    EXPECT_EQ(store.GetString("SaveGameData"), before);
    EXPECT_EQ(dm->GrassCash(), 111);
    EXPECT_EQ(dm->KeptSaves().front().document, other);
    // And the next start reads it as it was.
    dm.reset();
    EXPECT_EQ(MakeAtNow()->GrassCash(), 111);
}

// A refusal has to leave the game in memory untouched as well as the store, and Glance and
// ReplaceSavegame must agree on each document.
TEST_F(ReplaceSavegameTest, ARefusedDocumentLeavesEveryStoredByteAsItWas) {
    auto dm = MakeAtNow();
    dm->SetCash(4321);
    dm->Savegame();
    const auto before = Snapshot();
    const SavegameData inMemory = dm->SavegameData();
    std::string cut = OtherGame();
    cut.resize(cut.size() / 2);
    // Parses, but has no mine. A load from the store may repair values, whereas a document offered
    // as a replacement is refused when it is not in order.
    const std::string unrepaired = R"({"Mines": []})";
    std::string negative = OtherGame();
    // The key with its quotes and colon is 12 characters long, so this replaces the first
    // character of the value, the 0 of a new game, with -5. The text stays valid JSON, which
    // leaves the negative amount as the fault.
    negative.replace(negative.find("\"SuperCash\":") + 12, 1, "-5");
    for (const std::string& document : {std::string(), cut, unrepaired, negative, std::string("[1, 2]")}) {
        SCOPED_TRACE(document.substr(0, 30));
        std::string problem;
        EXPECT_FALSE(dm->Glance(document, &problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(dm->ReplaceSavegame(document), DataManager::ReplaceOutcome::Unreadable);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(dm->SavegameData(), inMemory);
    }
}

TEST_F(ReplaceSavegameTest, AStoreThatWillNotKeepTheLiveGameReplacesNothing) {
    auto dm = MakeAtNow();
    dm->SetCash(4321);
    dm->Savegame();
    const std::string live = store.GetString("SaveGameData");
    // Every try of the live game's save fails.
    store.FailNextWrites(DataManager::kWriteAttempts);
    // The failures are just enough for one whole save. A replacement that went on regardless would
    // find the store working again and overwrite the live game, which the next checks would show.
    EXPECT_EQ(dm->ReplaceSavegame(OtherGame()), DataManager::ReplaceOutcome::LiveNotKept);
    EXPECT_EQ(store.GetString("SaveGameData"), live);
    EXPECT_EQ(dm->GrassCash(), 4321);
    // No hour has passed since the start, so there is no ordinary copy either.
    EXPECT_TRUE(dm->KeptSaves().empty());
}

TEST_F(ReplaceSavegameTest, AnExportImportedOnAnotherDeviceIsTheSameDocument) {
    auto source = MakeAtNow();
    source->SetCash(5e21);
    source->SetSuperCash(777);
    source->SavegameData().PlayTime = 12345.5;
    source->Savegame();
    const std::string code = save_code::Encode(source->CurrentDocument());

    MemoryPreferenceStore device;
    DataManager target(device, SmallTables(), [this] { return now; });
    auto decoded = save_code::Decode(code);
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded));
    ASSERT_EQ(target.ReplaceSavegame(std::get<std::string>(decoded)), DataManager::ReplaceOutcome::Replaced);
    EXPECT_EQ(device.GetString("SaveGameData"), store.GetString("SaveGameData"));
    EXPECT_EQ(target.SavegameData(), source->SavegameData());
}

// The shipped tables must let every card and skill reach its table maximum;
// a gap in the card levels would make the fix-ups cut players' cards down.
TEST_F(DataManagerTest, ShippedTablesAllowEveryLevelTheyList) {
    auto dm =
        std::make_unique<DataManager>(store, DataTables::Load(DEEPVEIN_SOURCE_ASSETS), [] { return kNow; });
    const DataTables& tables = dm->Tables();
    const SavegameLimits limits = SavegameLimits::FromTables(tables);
    ASSERT_EQ(limits.cards.size(), tables.CollectiblesDictionary.size());
    for (const auto& card : limits.cards)
        EXPECT_EQ(card.maxLevel, tables.CollectiblesDictionary.At(card.id)->MaxLevel);
    // The lookup with at throws for a skill without a limit, so a missing entry fails the test as
    // well as a wrong one.
    for (const auto& [id, row] : tables.SkillDictionary)
        EXPECT_EQ(limits.skillMaxLevel.at(id), row->MaxLevel);
    EXPECT_EQ(limits.dailyRewardDays, static_cast<int>(tables.DailyRewardList.size()));
    // These numbers describe the shipped tables: whoever adds or removes tiers or levels there has
    // to change them here, so a lowered ceiling cannot slip in unnoticed.
    EXPECT_EQ(limits.maxCorridorTiers, 30);
    EXPECT_EQ(limits.maxCorridorLevel, 800);
    EXPECT_EQ(limits.maxElevatorLevel, 2400);
    EXPECT_EQ(limits.maxGroundLevel, 2400);

    EXPECT_EQ(dm->SavegameLoad().outcome, LoadOutcome::Fresh);
    EXPECT_EQ(dm->SavegameData().CollectibleSavegames.size(), tables.CollectiblesDictionary.size());
}

}  // namespace
}  // namespace dv
