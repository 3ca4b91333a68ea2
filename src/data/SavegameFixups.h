#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/SavegameData.h"

namespace dv {

class DataTables;

// What the data tables allow a saved game to refer to.
struct SavegameLimits {
    struct Card {
        int id = 0;
        int maxLevel = 0;
        int area = 0;  // the station it works at (ManagerArea)
    };
    std::vector<Card> cards;                     // in table order
    std::unordered_map<int, int> skillMaxLevel;  // skill id -> highest level with an effect value
    std::unordered_set<int> managerIds;          // empty: managers are not checked
    std::unordered_set<int> itemIds;             // empty: items are not checked
    std::unordered_set<int> expeditionRarities;  // empty: expeditions are not checked
    int dailyRewardDays = 0;
    int maxMines = CONTINENT_COUNT * MINES_PER_CONTINENT;
    int maxCorridorTiers = 30;
    int maxCorridorLevel = 800;
    int maxElevatorLevel = 2400;
    int maxGroundLevel = 2400;
    // The largest income multiple an item boost has; a saved boost beyond it
    // would make every delivery infinite.
    double maxBoostMultiple = 1000;

    // Cards and skills as the tables hold them; a card or skill level counts
    // only as far as its table has rows and effect values for it. An empty
    // station table keeps the game's fixed level caps.
    static SavegameLimits FromTables(const DataTables& tables);
};

// What the fix-ups changed. `damage` lists values no game ever writes (the
// document was hand-edited or broken); `tableChanges` lists records adapted to
// tables that changed since the save was written, which is normal after an update.
struct FixupReport {
    std::vector<std::string> damage;
    std::vector<std::string> tableChanges;

    bool Damaged() const { return !damage.empty(); }
};

// Brings a freshly read saved game into a state every part of the game can
// index tables with: at least one mine, cash not below 0, one card record per
// card of the table, skills, managers, levels and positions within what the
// tables hold, no negative amount or time stamp, boosts the items can give,
// active cards that exist for their station, inventory items and
// expeditions the tables know, and the current version stamp.
FixupReport FixSavegame(SavegameData& data, const SavegameLimits& limits);

}  // namespace dv
