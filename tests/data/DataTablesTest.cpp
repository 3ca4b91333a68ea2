#include "data/DataTables.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/TableCsv.h"
#include "data/TableError.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(DEEPVEIN_TEST_FIXTURES) / "Tables";

// Gives the keys in the order the map iterates, not sorted, so the expectations also check the row
// order an index keeps.
template <class Map>
std::vector<int> Keys(const Map& map) {
    std::vector<int> keys;
    for (const auto& entry : map) keys.push_back(static_cast<int>(entry.first));
    return keys;
}

class FixtureTables : public ::testing::Test {
protected:
    // Static, because GoogleTest makes a new fixture object for each test while the tables are
    // loaded once for the suite. A test that writes to tables needs a Load of its own.
    static void SetUpTestSuite() { tables_ = new DataTables(DataTables::Load(kFixtures)); }
    static void TearDownTestSuite() { delete tables_; }
    static DataTables* tables_;
};
DataTables* FixtureTables::tables_ = nullptr;

// Factors are filed under mine number, then prestige count. A repeated key is an error in the
// station tables, but here the later row wins: mine 0 at count 1 costs 2000, and the key order
// stays 0, 1.
TEST_F(FixtureTables, LaterMineFactorRowReplacesTheEarlierInPlace) {
    const auto& t = *tables_;
    EXPECT_EQ(Keys(t.MineFactorsEntityParams), (std::vector<int>{0, 1}));
    EXPECT_EQ(Keys(t.MineFactorsEntityParams.At(0)), (std::vector<int>{0, 1}));
    EXPECT_EQ(t.MineFactorsEntityParams.At(0).At(1)->Cost, 2000);
    EXPECT_EQ(t.MineFactorsEntityParams.At(0).At(1)->Factor, 4);
    EXPECT_EQ(t.MineFactorsEntityParams.At(1).At(0)->Cost, 500);
}

// Corridor levels start again at 1 in the next tier, so this index needs tier and level; elevator
// and warehouse rows are found by level alone.
TEST_F(FixtureTables, StationLevelIndexes) {
    const auto& t = *tables_;
    EXPECT_EQ(Keys(t.CorridorEntityParams), (std::vector<int>{1, 2}));
    EXPECT_EQ(t.CorridorEntityParams.At(1).size(), 2u);
    EXPECT_EQ(t.CorridorEntityParams.At(1).At(2)->Cost, 20);
    EXPECT_TRUE(t.CorridorEntityParams.At(1).At(2)->BigUpdate);
    EXPECT_EQ(t.CorridorEntityParams.At(2).At(1)->NumberOfWorkers, 2);
    EXPECT_EQ(t.ElevatorParams.At(2)->Speed, 1.5);
    EXPECT_EQ(t.WarehouseParams.At(2)->NumberOfWorkers, 2);
    // The two lookups differ on a missing key: Find returns null, At throws.
    EXPECT_EQ(t.CorridorEntityParams.At(1).Find(3), nullptr);
    EXPECT_THROW(t.ElevatorParams.At(3), std::out_of_range);
}

// ManagerParams finds managers by id whatever their values, while the lists by area leave out
// those with a ValueX of 0, such as manager 1.
TEST_F(FixtureTables, ManagerIndexes) {
    const auto& t = *tables_;
    // A quoted cell keeps its comma.
    EXPECT_EQ(t.ManagerParams.At(0).Name, "Digger, senior");
    // Not offered for hiring, but still found by id.
    ASSERT_NE(t.ManagerParams.Find(1), nullptr);
    EXPECT_EQ(t.ManagerParams.At(1).ValueX, 0);

    // Every area that occurs has a list, in first-seen order, even when all its rows have ValueX 0.
    EXPECT_EQ(Keys(t.ManagerByAreaParams), (std::vector<int>{1, 0, 3, 2}));
    auto ids = [&](int area) {
        std::vector<int> out;
        for (const auto* row : t.ManagerByAreaParams.At(area)) out.push_back(row->ManagerID);
        return out;
    };
    EXPECT_EQ(ids(1), (std::vector<int>{0, 4}));
    EXPECT_TRUE(ids(0).empty());
    EXPECT_TRUE(ids(3).empty());
    EXPECT_EQ(ids(2), (std::vector<int>{3}));

    EXPECT_EQ(t.ManagerEffectParams.At(11)->Area, 3);
}

TEST(DataTablesCopies, ManagerIndexHoldsCopiesOfTheRows) {
    DataTables t = DataTables::Load(kFixtures);
    // Changes only the copy inside this index. The table row and the list by area still say 2, so
    // a value changed in one place is not seen through the other two.
    t.ManagerParams.Find(0)->ValueX = 99;
    EXPECT_EQ(t.ManagerEntity.Params[0].ValueX, 2);
    EXPECT_EQ(t.ManagerByAreaParams.At(1)[0]->ValueX, 2);
}

// Indexes hold the addresses of rows. Moving a vector hands over its buffer and leaves the
// elements where they are, so the addresses stay good; this relies on the rows being kept in
// vectors.
TEST(DataTablesMove, IndexesStillPointIntoTheMovedRows) {
    DataTables loaded = DataTables::Load(kFixtures);
    DataTables moved = std::move(loaded);
    EXPECT_EQ(moved.ElevatorParams.At(2), &moved.ElevatorEntity.Params[1]);
    EXPECT_EQ(moved.CorridorEntityParams.At(2).At(1), &moved.CorridorEntity.Params[2]);
    EXPECT_EQ(moved.DailyRewardList.At(1), moved.ItemDictionary.At(12));
}

TEST(DataTablesInMemory, RowsFilledByHandAreCheckedLikeFiles) {
    DataTables t;
    t.ElevatorEntity.Params = {
        {1, 5, 1, 40, 20, false, 0}, {2, 10, 1.5, 60, 30, true, 3}, {2, 20, 2, 80, 40, false, 0}};
    try {
        t.BuildIndexes();
        ADD_FAILURE() << "duplicate level accepted";
    } catch (const TableError& error) {
        EXPECT_EQ(error.File(), "Data/Elevator.csv");
        EXPECT_EQ(error.Line(), 4);
        EXPECT_EQ(error.Column(), 1);
    }
    // A failed BuildIndexes can be repeated on the same object once the row is gone, and nothing
    // of the first try is left in the result.
    t.ElevatorEntity.Params.pop_back();
    t.BuildIndexes();
    EXPECT_EQ(t.ElevatorParams.size(), 2u);
}

TEST(DataTablesInMemory, MineFactorCountsWithAGapAreRefusedAtTheirRow) {
    DataTables t;
    // Mine number 1 jumps from count 0 to count 2: its one prestige would look for row 1.
    t.MineFactorsEntity.Params = {{0, 0, 0, 1, 0}, {1, 0, 10, 2, 5}, {0, 1, 5, 3, 0}, {2, 1, 50, 9, 5}};
    try {
        t.BuildIndexes();
        ADD_FAILURE() << "gap in the prestige counts accepted";
    } catch (const TableError& error) {
        EXPECT_EQ(error.File(), "Data/Mine.csv");
        EXPECT_EQ(error.Line(), 5);
        EXPECT_EQ(error.Column(), 1);
    }
    t.MineFactorsEntity.Params[3].PrestigeCount = 1;
    t.BuildIndexes();
    EXPECT_EQ(t.MineFactorsEntityParams.At(1).size(), 2u);
}

TEST(DataTablesInMemory, APrestigeStepWorthNoMoreThanTheOneBeforeIsRefusedAtItsRow) {
    struct Case {
        const char* name;
        MineFactorsEntity::Param step;  // mine number 0's prestige 1, after {0, 0, 0, 1, 0}
        const char* column;
    };
    const Case cases[] = {
        {"a factor that does not rise", {1, 0, 10, 1, 5}, "Factor"},
        {"a cost that does not rise", {1, 0, 0, 2, 5}, "Cost"},
        {"no super cash", {1, 0, 10, 2, 0}, "SuperCashGained"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataTables t;
        t.MineFactorsEntity.Params = {{0, 0, 0, 1, 0}, c.step};
        try {
            t.BuildIndexes();
            ADD_FAILURE() << "accepted";
        } catch (const TableError& error) {
            EXPECT_EQ(error.Line(), 3);
            EXPECT_NE(std::string(error.what()).find(c.column), std::string::npos) << error.what();
        }
    }
}

// Boosts are filed by multiplier, then by duration in seconds: 3600 is an hour, 86400 a day. The
// fraction of the factor is cut off, so 2.9 and 2 share a key, and with equal durations only the
// later item stays.
TEST_F(FixtureTables, ItemIndexes) {
    const auto& t = *tables_;
    EXPECT_EQ(Keys(t.ItemDictionary), (std::vector<int>{1, 7, 5, 6, 9, 12}));
    // Factor 2.9 is filed under multiplier 2; the later 2x one-hour item replaces it.
    EXPECT_EQ(Keys(t.BoostItemDictionary), (std::vector<int>{2, 4}));
    EXPECT_EQ(t.BoostItemDictionary.At(2).size(), 1u);
    EXPECT_EQ(t.BoostItemDictionary.At(2).At(3600)->ItemID, 5);
    EXPECT_EQ(t.BoostItemDictionary.At(4).At(86400)->ItemID, 6);
    // Shop goods in row order, whatever their type.
    EXPECT_EQ(Keys(t.ShopItemDictionary), (std::vector<int>{7, 6, 9}));
    // The list leads from the day straight to the item row, so the chest number can be read
    // without another lookup.
    EXPECT_EQ(t.DailyRewardList.At(1)->ChestNumber, 3);
    EXPECT_EQ(t.DailyRewardList.At(0)->ItemID, 1);
}

TEST_F(FixtureTables, SkillPointMaximaArePerContinent) {
    const auto& t = *tables_;
    EXPECT_EQ(t.SkillDictionary.size(), 5u);
    EXPECT_EQ(t.MaxSkillPoint[ContinentType::Grass], 4);
    EXPECT_EQ(t.MaxSkillPoint[ContinentType::Sand], 9);
    EXPECT_EQ(t.MaxSkillPoint[ContinentType::Sakura], 4);
    // A list in one cell becomes one entry per level, so level 2 of skill 101 has the value 20 and
    // costs 2 points.
    EXPECT_EQ(t.SkillDictionary.At(101)->ParamX, (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(t.SkillDictionary.At(101)->SkillPoint, (std::vector<int>{2, 2, 3}));
}

TEST_F(FixtureTables, CardChestAndExpeditionIndexes) {
    const auto& t = *tables_;
    EXPECT_EQ(t.CollectiblesDictionary.At(24)->SecondaryEffectTargetId, 1);
    EXPECT_EQ(t.CollectibleLevelsDictionary.At(24).At(2)->ProductionFactor, 1.65);
    EXPECT_EQ(t.ChestDictionary.At(1)->PartsInChest, 20);
    const auto& loot = *t.ChestLootTableDictionary.At(1).At(1);
    EXPECT_EQ(loot.MinAmount, 2);
    // The range is half open: MinRoll 7000 belongs to the row, MaxRoll 10000 does not.
    // Neighbouring rows can therefore share a boundary without both matching the same roll.
    EXPECT_FALSE(loot.InRange(6999));
    EXPECT_TRUE(loot.InRange(7000));
    EXPECT_TRUE(loot.InRange(9999));
    EXPECT_FALSE(loot.InRange(10000));
    EXPECT_EQ(t.ExpeditionDictionary.At(3)->Items, (std::vector<int>{6, 7, 9}));
    EXPECT_EQ(Keys(t.ExpeditionDictionary), (std::vector<int>{0, 3}));
}

// Writing and reading must be exact opposites. The name holds quotes and a comma, which could end
// or split a cell; 0.1 + 0.2 differs from 0.3 in its last digits; the two times are the smallest
// and the largest positive double.
TEST(TableCsv, NumbersAndTextsReadBackExactly) {
    ManagerEntity managers;
    ManagerEntity::Param m;
    m.Name = "say \"hi\", then go";
    m.ValueX = 0.1 + 0.2;
    m.ActiveTime = 5e-324;
    m.Cooldown = 1.7976931348623157e308;
    managers.Params.push_back(m);
    ManagerEntity back = ParseTable<ManagerEntity>(FormatTable(managers), "Manager.csv");
    ASSERT_EQ(back.Params.size(), 1u);
    EXPECT_EQ(back.Params[0].Name, m.Name);
    EXPECT_EQ(back.Params[0].ValueX, m.ValueX);
    EXPECT_EQ(back.Params[0].ActiveTime, m.ActiveTime);
    EXPECT_EQ(back.Params[0].Cooldown, m.Cooldown);

    ExpeditionEntity expeditions;
    // This is 2 to the power of 53 plus 1; read by way of a double it would come back as
    // 9007199254740992. The empty list has to come back empty, not as a list with one item.
    expeditions.Params.push_back({1, 9007199254740993, 2, 0, 0, 0, {}});
    expeditions.Params.push_back({2, 1, 2, 0, 0, 3, {-4, 5, 6}});
    ExpeditionEntity e = ParseTable<ExpeditionEntity>(FormatTable(expeditions), "Expedition.csv");
    EXPECT_EQ(e.Params[0].DurationMin, 9007199254740993);  // beyond double precision
    EXPECT_TRUE(e.Params[0].Items.empty());
    EXPECT_EQ(e.Params[1].Items, (std::vector<int>{-4, 5, 6}));
}

// Blank lines are accepted at the end only; kBadTables has a row after an empty line, which is
// refused. FALSE and 1 count as truth values, while yes does not.
TEST(TableCsv, AcceptsWindowsLineEndingsAByteOrderMarkAndTrailingBlankLines) {
    std::string text =
        "\xEF\xBB\xBFLevel,Cost,Speed,Capacity,LoadingPerSecond,BigUpdate,SuperCashReward\r\n"
        "1,5,1,40,20,FALSE,0\r\n2,10,1.5,60,30,1,3\r\n\r\n\n";
    ElevatorEntity t = ParseTable<ElevatorEntity>(text, "Elevator.csv");
    ASSERT_EQ(t.Params.size(), 2u);
    EXPECT_FALSE(t.Params[0].BigUpdate);
    EXPECT_TRUE(t.Params[1].BigUpdate);
    EXPECT_EQ(t.Params[1].SuperCashReward, 3);
}

// ---- broken tables ----------------------------------------------------------

class BrokenTables : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own: two checkouts' test runs may share the temp folder.
        std::string pattern = (fs::path(::testing::TempDir()) / "tables_XXXXXX").string();
        // mkdtemp replaces the six X in the string itself, so it needs writable data, and pattern
        // holds the name of the new folder afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // Starts from a complete and valid set, because references between tables are checked as
        // well and a lone file would fail for other reasons.
        fs::copy(kFixtures / "Data", root_ / "Data", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Takes the table's name without its ending. Binary mode writes the text unchanged, so the
    // carriage returns in the cases reach the parser.
    void Replace(const std::string& table, const std::string& text) {
        std::ofstream(root_ / "Data" / (table + ".csv"), std::ios::binary | std::ios::trunc) << text;
    }

    fs::path root_;
};

struct BadTable {
    std::string table;
    std::string text;  // the whole file
    int line;
    // Counts cells from 1, with 0 where no cell is to blame. For a stray carriage return it is the
    // character position instead: ten characters, 1,A,B,5,90, come before it, so 11.
    int column;
    std::string reason;  // part of the message
};

const std::string kElevator = "Level,Cost,Speed,Capacity,LoadingPerSecond,BigUpdate,SuperCashReward\n";
const std::string kElevatorRow = "1,5,1,40,20,false,0\n";
const std::string kCorridor =
    "Tier,Level,Cost,NumberOfWorkers,GainPerSecondPerWorker,CapacityPerWorker,WorkerWalkingSpeedPerSecond,"
    "BigUpdate,SuperCashReward\n";
const std::string kManager =
    "ManagerID,Name,RarityID,EffectID,Area,DelayPerClickInSeconds,ValueX,ActiveTime,Cooldown,"
    "AvailableThroughPurchase,RatingReward,ManagerBuyOrder\n";
const std::string kSkill =
    "SkillID,ParentId,EffectId,SkillPathID,MaxLevel,MaxSkillPoints,IsMajor,ParamX,ParamY,SkillPoint\n"
    "0,-1,0,0,1,1,true,0,0,1\n";
const std::string kLoot = "ChestID,RarityID,MinAmount,MinRoll,MaxRoll\n";
const std::string kItem =
    "ItemID,ItemType,SuperCashCost,ActiveTimeSeconds,CompleteIncomeIncreaseFactor,InstantCashTime,"
    "CanBeBoughtInItemShop,SuperCashAmount,InstantCashAmount,SkillPointAmount,SkillPathID,ChestNumber,"
    "ChestType\n";
const std::string kCards =
    "CollectibleID,CollectibleType,RarityID,Variant,MaxLevel,IsActivated,SecondaryEffectId,"
    "SecondaryEffectTargetId\n";
const std::string kDaily = "CycleCount,ItemID,IsBigReward\n0,1,false\n";

// A missing cell is reported where it should be: six cells out of seven give column 7. A repeated
// key of two columns is reported at the second. The rolls of a chest must join up from 0 to 10000,
// the end not included: a row ending at 9000 followed by one starting at 9100 is blamed on the
// later row's MinRoll, while rows that stop at 9000 are blamed on the last MaxRoll. The strings
// above are used to build this list, so they have to be defined before it.
const std::vector<BadTable> kBadTables = {
    // What does not parse.
    {"Elevator", "", 1, 0, "header row is missing"},
    {"Elevator", "Lvl,Cost\n", 1, 1, "expected column Level"},
    {"Elevator", "Level,Cost,Speed,Capacity,LoadingPerSecond,BigUpdate\n", 1, 7,
     "column SuperCashReward is missing"},
    {"Elevator", "Level,Cost,Speed,Capacity,LoadingPerSecond,BigUpdate,SuperCashReward,Extra\n", 1, 8,
     "unknown column \"Extra\""},
    {"Elevator", "Level,Cost,Speed,Capacity,LoadingPerSecond,SuperCashReward,BigUpdate\n", 1, 6,
     "expected column BigUpdate"},
    {"Elevator", kElevator + kElevatorRow + "2,10,1.5,60,30,true\n", 3, 7,
     "row has 6 cells, the header has 7"},
    {"Elevator", kElevator + "1,5,1,40,20,false,0,9\n", 2, 8, "row has 8 cells"},
    {"Elevator", kElevator + "x,5,1,40,20,false,0\n", 2, 1, "Level: \"x\" is not a whole number"},
    {"Elevator", kElevator + "2a,5,1,40,20,false,0\n", 2, 1, "Level: \"2a\" is not a whole number"},
    {"Elevator", kElevator + "99999999999,5,1,40,20,false,0\n", 2, 1,
     "\"99999999999\" is not a whole number"},
    {"Elevator", kElevator + " 1,5,1,40,20,false,0\n", 2, 1, "Level: \" 1\" is not a whole number"},
    {"Elevator", kElevator + "1,,1,40,20,false,0\n", 2, 2, "Cost: \"\" is not a finite number"},
    {"Elevator", kElevator + "1,5,nan,40,20,false,0\n", 2, 3, "Speed: \"nan\" is not a finite number"},
    {"Elevator", kElevator + "1,5,inf,40,20,false,0\n", 2, 3, "Speed: \"inf\" is not a finite number"},
    {"Elevator", kElevator + "1,5,1,1e400,20,false,0\n", 2, 4, "Capacity: \"1e400\" is not a finite number"},
    {"Elevator", kElevator + "1,5,1,40,20,yes,0\n", 2, 6, "BigUpdate: \"yes\" is not true or false"},
    {"Elevator", kElevator + kElevatorRow + "\n2,10,1.5,60,30,true,3\n", 4, 1, "row after an empty line"},
    {"Manager", kManager + "0,\"Digger,1,8,1,0.5,2,30,300,true,false,0\n", 2, 2, "unterminated quoted cell"},
    {"Manager", kManager + "0,\"Digger\"x,1,8,1,0.5,2,30,300,true,false,0\n", 2, 2,
     "text after the closing quote"},
    {"Manager", kManager + "0,Dig\"ger,1,8,1,0.5,2,30,300,true,false,0\n", 2, 2,
     "quote inside an unquoted cell"},
    // A stray carriage return (a damaged line ending) could not be written back.
    {"ManagerEffect", "EffectID,EffectName,StringId,Area,EffectDescription\n1,A,B,5,90\r\r\n", 2, 11,
     "carriage return inside a row"},
    {"Skill", kSkill + "1,0,2,0,2,3,false,5;x,0,1;2\n", 3, 8, "ParamX: item 2 \"x\" is not a finite number"},
    // Duplicate keys where an index refuses them, and references to missing rows.
    {"Corridor", kCorridor + "1,1,10,1,2,6,2,false,0\n1,2,20,1,2.5,7,2,true,5\n1,1,30,1,2,6,2,false,0\n", 4,
     2, "duplicate key (first at line 2)"},
    {"Elevator", kElevator + kElevatorRow + "1,10,1.5,60,30,true,3\n", 3, 1,
     "duplicate key (first at line 2)"},
    {"ManagerEffect", "EffectID,EffectName,StringId,Area,EffectDescription\n8,A,B,1,C\n8,D,E,1,F\n", 3, 1,
     "duplicate key (first at line 2)"},
    {"ItemDailyReward", kDaily + "1,8,false\n", 3, 2, "no item 8 in Item.csv"},
    {"ItemDailyReward", kDaily + "0,12,false\n", 3, 1, "duplicate key (first at line 2)"},
    {"Expedition",
     "Rarity,DurationMin,DurationMax,SuperCashMin,SuperCashMax,NumberItem,Items\n0,60,120,5,10,1,5;4\n", 2, 7,
     "no item 4 in Item.csv"},
    {"CollectibleLootTable", kLoot + "0,0,5,0,9000\n0,1,0,9000,10000\n0,1,2,0,10\n", 4, 2,
     "duplicate key (first at line 3)"},
    // Values that would crash or divide by zero later.
    {"Skill", kSkill + "1,0,2,0,2,3,false,5,0,1;2\n", 3, 8, "ParamX: needs 2 items"},
    {"Skill", kSkill + "1,0,2,0,2,3,false,5;10,0,1\n", 3, 10, "SkillPoint: needs 2 items"},
    {"Corridor", kCorridor + "1,1,10,0,2,6,2,false,0\n", 2, 4, "NumberOfWorkers: must be at least 1"},
    {"Elevator", kElevator + "1,5,0,40,20,false,0\n", 2, 3, "Speed: must be greater than 0"},
    {"Mine", "PrestigeCount,MineNumber,Cost,Factor,SuperCashGained\n0,0,0,0,0\n", 2, 4,
     "Factor: must be greater than 0"},
    {"CollectibleLootTable", kLoot + "0,0,5,9000,100\n", 2, 5, "MaxRoll: must not be below MinRoll"},
    {"Item", kItem + "12,5,0,0,0,0,false,0,0,0,0,3,4\n", 2, 13, "ChestType: must be 0 to 3"},
    // A chest whose rolls miss its rows, or fall on a rarity without cards, would lose parts.
    {"CollectibleLootTable", kLoot + "0,0,5,0,9000\n0,1,0,9100,10000\n1,0,5,0,7000\n1,1,2,7000,10000\n", 3, 4,
     "chest 0 leaves rolls 9000 to 9099 to no row"},
    {"CollectibleLootTable", kLoot + "0,0,5,0,9000\n0,1,0,8000,10000\n1,0,5,0,7000\n1,1,2,7000,10000\n", 3, 4,
     "chest 0 leaves rolls 8000 to 8999 to no row, or gives them twice"},
    {"CollectibleLootTable", kLoot + "0,0,5,0,9000\n1,0,5,0,7000\n1,1,2,7000,10000\n", 2, 5,
     "the rows of chest 0 cover rolls 0 to 8999, not 0 to 9999"},
    {"CollectibleLootTable",
     kLoot + "0,0,5,0,9000\n0,1,0,9000,10000\n1,0,5,0,7000\n1,1,2,7000,10000\n9,0,1,0,10000\n", 6, 1,
     "no chest 9 in CollectibleChest.csv"},
};

// Expects the first fault that Load meets, so a case should contain one only. Another type of
// exception is not caught here and fails the test.
void ExpectError(const fs::path& root, const std::string& table, int line, int column,
                 const std::string& reason) {
    try {
        DataTables::Load(root);
        ADD_FAILURE() << "loaded without an error";
    } catch (const TableError& error) {
        EXPECT_EQ(fs::path(error.File()), root / "Data" / (table + ".csv"));
        EXPECT_EQ(error.Line(), line);
        EXPECT_EQ(error.Column(), column);
        EXPECT_NE(error.Reason().find(reason), std::string::npos) << error.what();
        // The message in the log carries the place as well.
        EXPECT_NE(std::string(error.what()).find(table + ".csv"), std::string::npos) << error.what();
    }
}

TEST_F(BrokenTables, EachFaultNamesFileLineAndColumn) {
    for (const BadTable& bad : kBadTables) {
        SCOPED_TRACE(bad.table + ": " + bad.reason);
        // GoogleTest has already called this once. Calling it again gives each case a fresh copy
        // of the fixtures, so a table broken by the case before cannot be the one reported.
        SetUp();
        Replace(bad.table, bad.text);
        ExpectError(root_, bad.table, bad.line, bad.column, bad.reason);
    }
}

TEST_F(BrokenTables, ALootRowOfARarityWithoutCardsIsNamed) {
    Replace("Collectible", kCards + "0,1,0,0,2,true,0,0\n");
    try {
        DataTables::Load(root_);
        ADD_FAILURE() << "a chest that rolls Rare parts loaded without a Rare card";
    } catch (const TableError& error) {
        EXPECT_EQ(fs::path(error.File()), root_ / "Data" / "CollectibleLootTable.csv");
        EXPECT_EQ(error.Line(), 3);
        EXPECT_NE(error.Reason().find("no card of rarity 1 in Collectible.csv"), std::string::npos)
            << error.what();
    }
}

TEST_F(BrokenTables, MissingFileIsNamed) {
    fs::remove(root_ / "Data" / "Warehouse.csv");
    // Without a file there is no text to point into, so line and column are both 0.
    ExpectError(root_, "Warehouse", 0, 0, "cannot open");
}

}  // namespace
}  // namespace dv
