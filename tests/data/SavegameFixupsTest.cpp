/*
 * Checks that FixSavegame brings a spoiled or outdated save back inside the limits of a small
 * hand-made table set, and that its report keeps damage apart from table changes. The case table
 * repairs a three-mine game once, spoils it, repairs it again and then demands a third pass that
 * reports nothing. Because of that first pass, the report under test covers only what the case
 * spoiled. The other two tests skip it and start from records whose mines or cards do not yet
 * match the tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "data/SavegameFixups.h"

namespace dv {
namespace {

// The cases below depend on these numbers. Cards 0 and 1 belong to the corridor, 10 to the ground
// and 20 to the elevator, each with 5 as its highest level. Skills end at level 3, manager kind 77
// is unknown, and a daily cycle of 9 wraps to 9 - 7 = 2.
SavegameLimits SmallTables() {
    SavegameLimits limits;
    limits.cards = {{0, 5, 1}, {1, 5, 1}, {10, 5, 2}, {20, 5, 3}};
    limits.skillMaxLevel = {{1, 3}, {2, 3}};
    limits.managerIds = {4, 5};
    limits.dailyRewardDays = 7;
    return limits;
}

// Five mines make a continent, so order 7 becomes continent 1, mine 2. Each record's indices match
// its place in the list, which the repair insists on. A sixteenth mine, order 15, would land on
// continent 3, past the last one.
SavegameData WithMines(int count) {
    SavegameData data;
    for (int order = 0; order < count; ++order) {
        data.Mines.emplace_back();
        data.Mines.back().ContinentIndex = order / 5;
        data.Mines.back().MineIndex = order % 5;
    }
    return data;
}

// Quiet expects neither kind of report. The other two exclude each other: a damage case must list
// no table change, and a table change must not count as damage.
enum class Verdict { Quiet, TableChange, Damage };

TEST(SavegameFixups, RepairsWhatWouldIndexPastTheTables) {
    const struct {
        const char* what;
        // Runs on a game that has already been repaired, so a case changes only the members it is
        // about.
        std::function<void(SavegameData&)> spoil;
        Verdict verdict;
        std::function<void(const SavegameData&)> check;
    } cases[] = {
        {"negative cash is raised quietly",
         [](SavegameData& d) { d.Continents[ContinentType::Sand].Cash = -5; }, Verdict::Quiet,
         [](const SavegameData& d) { EXPECT_EQ(d.Continents[ContinentType::Sand].Cash, 0); }},
        {"current mine past the list", [](SavegameData& d) { d.CurrentMine = 5; }, Verdict::Damage,
         [](const SavegameData& d) { EXPECT_EQ(d.CurrentMine, 2); }},
        {"current mine negative", [](SavegameData& d) { d.CurrentMine = -1; }, Verdict::Damage,
         [](const SavegameData& d) { EXPECT_EQ(d.CurrentMine, 0); }},
        {"newest mine past the list", [](SavegameData& d) { d.CurrentMineUnlocked = 20; }, Verdict::Damage,
         [](const SavegameData& d) { EXPECT_EQ(d.CurrentMineUnlocked, 2); }},
        {"continent past Sakura", [](SavegameData& d) { d.CurrentContinentUnlocked = 3; }, Verdict::Damage,
         [](const SavegameData& d) { EXPECT_EQ(d.CurrentContinentUnlocked, 2); }},
        {"skill no longer in the table", [](SavegameData& d) { d.SkillSaveGame.Set(99, 1); },
         Verdict::TableChange, [](const SavegameData& d) { EXPECT_FALSE(d.SkillSaveGame.Contains(99)); }},
        {"skill level 0", [](SavegameData& d) { d.SkillSaveGame.Set(1, 0); }, Verdict::Damage,
         [](const SavegameData& d) { EXPECT_FALSE(d.SkillSaveGame.Contains(1)); }},
        {"skill level past its effect values",
         [](SavegameData& d) {
             // Level 4 is one past the limit of 3, and the skill is removed, not lowered to 3.
             // Skill 2 sits exactly on the limit and must survive.
             d.SkillSaveGame.Set(1, 4);
             d.SkillSaveGame.Set(2, 3);
         },
         Verdict::Damage,
         [](const SavegameData& d) {
             EXPECT_FALSE(d.SkillSaveGame.Contains(1));
             EXPECT_EQ(d.SkillSaveGame.At(2), 3);
         }},
        {"huge card level",
         [](SavegameData& d) {
             // The largest 32-bit int: adding even 1 to it before limiting it would overflow.
             d.CollectibleSavegames.Set(1, {1, 2147483647, 0});
         },
         Verdict::Damage, [](const SavegameData& d) { EXPECT_EQ(d.CollectibleSavegames.At(1).Level, 5); }},
        {"negative card level and parts",
         [](SavegameData& d) {
             // Both numbers rise to 0 and the record itself stays, unlike a skill at level 0,
             // which is removed.
             d.CollectibleSavegames.Set(1, {1, -2, -9});
         },
         Verdict::Damage,
         [](const SavegameData& d) {
             EXPECT_EQ(d.CollectibleSavegames.At(1).Level, 0);
             EXPECT_EQ(d.CollectibleSavegames.At(1).Parts, 0);
         }},
        {"daily cycle past a shortened cycle", [](SavegameData& d) { d.DailyRewardCycleCount = 9; },
         Verdict::TableChange, [](const SavegameData& d) { EXPECT_EQ(d.DailyRewardCycleCount, 2); }},
        {"daily cycle negative", [](SavegameData& d) { d.DailyRewardCycleCount = -3; }, Verdict::Damage,
         [](const SavegameData& d) { EXPECT_EQ(d.DailyRewardCycleCount, 0); }},
        {"mine record in the wrong place", [](SavegameData& d) { d.Mines[1].MineIndex = 0; }, Verdict::Damage,
         [](const SavegameData& d) { EXPECT_EQ(d.Mines[1].MineOrder(), 1); }},
        {"huge station levels",
         [](SavegameData& d) {
             d.Mines[0].ElevatorLevel = 999999;
             d.Mines[0].GroundLevel = -4;
             // One value on the limit, one just past it and one below zero. Each is limited on its
             // own, giving 800, 800, 0, and the list keeps its length.
             d.Mines[0].CorridorLevel = {800, 801, -1};
         },
         Verdict::Damage,
         [](const SavegameData& d) {
             EXPECT_EQ(d.Mines[0].ElevatorLevel, 2400);
             EXPECT_EQ(d.Mines[0].GroundLevel, 0);
             EXPECT_EQ(d.Mines[0].CorridorLevel, (std::vector<int>{800, 800, 0}));
         }},
        {"more shafts than a mine has", [](SavegameData& d) { d.Mines[2].CorridorLevel.assign(31, 1); },
         Verdict::Damage, [](const SavegameData& d) { EXPECT_EQ(d.Mines[2].CorridorLevel.size(), 30u); }},
        {"manager kind no longer in the table",
         [](SavegameData& d) {
             // The first number of the record is the manager kind, while the dictionary key is a
             // separate number. Kind 4 is in the table and kind 77 is not, so only key 1 goes.
             d.Mines[0].ElevatorManagerDictionary.Set(0, {4, "a", 0, 0});
             d.Mines[0].ElevatorManagerDictionary.Set(1, {77, "b", 1, 0});
             // Selects the manager about to be removed. The selection must not outlive its entry,
             // so looking up the current manager has to give null afterwards.
             d.Mines[0].ElevatorCurrentManager = 1;
         },
         Verdict::TableChange,
         [](const SavegameData& d) {
             MineSavegame mine = d.Mines[0];
             EXPECT_TRUE(mine.ElevatorManagerDictionary.Contains(0));
             EXPECT_FALSE(mine.ElevatorManagerDictionary.Contains(1));
             EXPECT_EQ(mine.ElevatorManagerSavegame(), nullptr);
         }},
        {"negative amounts",
         [](SavegameData& d) {
             // Together these count as damage, whereas the negative Cash of the first case is
             // raised without a report.
             d.SuperCash = -5000;
             d.Continents[ContinentType::Grass].CashNetworth = -1e30;
             d.Continents[ContinentType::Sand].SkillPoint = -3;
             d.Mines[1].IdleCash = -2;
         },
         Verdict::Damage,
         [](const SavegameData& d) {
             EXPECT_EQ(d.SuperCash, 0);
             EXPECT_EQ(d.Continents[ContinentType::Grass].CashNetworth, 0);
             EXPECT_EQ(d.Continents[ContinentType::Sand].SkillPoint, 0);
             EXPECT_EQ(d.Mines[1].IdleCash, 0);
         }},
        {"negative counts owned",
         [](SavegameData& d) {
             // A count below zero removes the entry instead of storing 0, while the valid count of
             // 1 beside it is left alone.
             d.Inventory.Set(3, -2);
             d.Inventory.Set(4, 1);
             d.ChestSavegames.Set(0, -1);
         },
         Verdict::Damage,
         [](const SavegameData& d) {
             EXPECT_FALSE(d.Inventory.Contains(3));
             EXPECT_EQ(d.Inventory.At(4), 1);
             EXPECT_TRUE(d.ChestSavegames.empty());
         }},
        {"stamps before the calendar",
         [](SavegameData& d) {
             // The lowest 64-bit value cannot be negated, and subtracting it from a current time
             // would overflow. It becomes 0 like the milder -1 below, whose dictionary entry is
             // kept.
             d.Mines[0].MineLastTimeVisit = std::numeric_limits<int64_t>::min();
             d.BoostMultipleStartTime.Set(2, -1);
             d.LastLoginTime = -1e300;
         },
         Verdict::Damage,
         [](const SavegameData& d) {
             EXPECT_EQ(d.Mines[0].MineLastTimeVisit, 0);
             EXPECT_EQ(d.BoostMultipleStartTime.At(2), 0);
             EXPECT_EQ(d.LastLoginTime, 0);
         }},
        {"boost multiple no item gives",
         [](SavegameData& d) {
             // Finite, yet no boost has this multiple, so the key must leave the end and the start
             // dictionary alike. The key 0.5 goes too, and only 10 remains.
             d.BoostMultipleEndTime.Set(1e308, 5);
             d.BoostMultipleStartTime.Set(1e308, 4);
             d.BoostMultipleEndTime.Set(0.5, 5);
             d.BoostMultipleEndTime.Set(10, 5);
         },
         Verdict::Damage,
         [](const SavegameData& d) {
             EXPECT_EQ(d.BoostMultipleEndTime.size(), 1u);
             EXPECT_TRUE(d.BoostMultipleEndTime.Contains(10));
             EXPECT_TRUE(d.BoostMultipleStartTime.empty());
         }},
        {"active cards of no station or another's",
         [](SavegameData& d) {
             // No card has id -7, and card 20 exists but belongs to the elevator. Each falls back
             // to its own station's starting card, 0 and 10, while 20 stays valid for the
             // elevator.
             d.CurrentActiveCorridorCard = -7;
             d.CurrentActiveGroundCard = 20;
             d.CurrentActiveElevatorCard = 20;
         },
         Verdict::Damage,
         [](const SavegameData& d) {
             EXPECT_EQ(d.CurrentActiveCorridorCard, 0);
             EXPECT_EQ(d.CurrentActiveGroundCard, 10);
             EXPECT_EQ(d.CurrentActiveElevatorCard, 20);
         }},
        {"more mines than the world has",
         [](SavegameData& d) {
             // Replaces the whole record, so the cards from the first pass are gone as well.
             // Filling them in again must not be listed as a table change.
             d = WithMines(16);
             // Valid for 16 mines but not for the 15 that remain. The index has to be limited
             // against the shortened list, which gives 14.
             d.CurrentMine = 15;
         },
         Verdict::Damage,
         [](const SavegameData& d) {
             EXPECT_EQ(d.Mines.size(), 15u);
             EXPECT_EQ(d.CurrentMine, 14);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavegameData data = WithMines(3);
        FixSavegame(data, SmallTables());  // a clean game with all its cards
        c.spoil(data);
        const FixupReport report = FixSavegame(data, SmallTables());
        // Compared as equal truth values, so a report that is missing and one that is not wanted
        // both fail.
        EXPECT_EQ(report.Damaged(), c.verdict == Verdict::Damage);
        EXPECT_EQ(!report.tableChanges.empty(), c.verdict == Verdict::TableChange);
        c.check(data);
        // An exact comparison of doubles: a version stored as a float or reached by arithmetic
        // could differ in its last bits.
        EXPECT_EQ(data.SavegameVersion, 3.2);
        // A second pass finds nothing left to repair.
        const FixupReport again = FixSavegame(data, SmallTables());
        EXPECT_FALSE(again.Damaged());
        EXPECT_TRUE(again.tableChanges.empty());
    }
}

TEST(SavegameFixups, FreshGameGetsOneMineAndTheStartingCards) {
    SavegameData data;
    // Comparing the whole list also proves that the missing cards are not reported as damage.
    const FixupReport report = FixSavegame(data, SmallTables());
    // Stored, a record without mines would be damage; a new game's report is not read.
    EXPECT_EQ(report.damage, std::vector<std::string>{"no mine saved"});
    EXPECT_TRUE(report.tableChanges.empty());
    ASSERT_EQ(data.Mines.size(), 1u);
    EXPECT_EQ(data.Mines[0].MineOrder(), 0);
    std::vector<std::pair<int, int>> levels;
    for (const auto& [id, card] : data.CollectibleSavegames)
        levels.emplace_back(card.CollectibleId, card.Level);
    // Card 1 is listed at level 0, while each station's starting card begins at level 1. The order
    // of the entries is part of the expectation.
    EXPECT_EQ(levels, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {10, 1}, {20, 1}}));
}

TEST(SavegameFixups, CardsAreMergedByIdWhenTheTableChanges) {
    const struct {
        const char* what;
        std::vector<CollectibleSavegame> saved;
    } cases[] = {
        // One card more in the table than in the save, and one the table dropped.
        {"count differs", {{0, 3, 7}, {1, 2, 4}, {99, 4, 0}}},
        // Same count as the table, different ids: counting alone would miss it.
        {"same count, other ids", {{0, 3, 7}, {1, 2, 4}, {2, 1, 1}, {3, 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One mine is enough to keep "no mine saved" out of the report, which would otherwise make
        // it damaged.
        SavegameData data = WithMines(1);
        for (const auto& card : c.saved) data.CollectibleSavegames.Set(card.CollectibleId, card);
        const FixupReport report = FixSavegame(data, SmallTables());
        // Dropping card 99 loses a level 4 card, yet it counts as a table change because the save
        // itself was consistent.
        EXPECT_FALSE(report.Damaged());
        EXPECT_FALSE(report.tableChanges.empty());
        std::vector<CollectibleSavegame> merged;
        for (const auto& [id, card] : data.CollectibleSavegames) merged.push_back(card);
        // Both cases end alike: cards 0 and 1 keep their levels and parts, ids outside the table
        // are gone, and 10 and 20 join at level 1 with no parts.
        EXPECT_EQ(merged, (std::vector<CollectibleSavegame>{{0, 3, 7}, {1, 2, 4}, {10, 1, 0}, {20, 1, 0}}));
    }
}

}  // namespace
}  // namespace dv
