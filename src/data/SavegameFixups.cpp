/*
 * Repairs a loaded saved game in place so that its levels, positions and ids fit what the data
 * tables offer. SavegameLimits::FromTables first boils the tables down to plain caps and id sets;
 * FixSavegame then passes those limits, the save and one shared report through a fixed series of
 * steps. Each step corrects or drops what does not fit and adds a line to the report: under damage
 * for values play cannot produce, under tableChanges for records the tables have outgrown. The
 * mine step must start by making sure a mine exists, because the current positions are clamped
 * against the final length of the list.
 */
#include "data/SavegameFixups.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/ContinentType.h"
#include "data/DataTables.h"
#include "data/ItemType.h"
#include "data/names/Const.h"

namespace dv {

namespace {

// Clamps `value` into [lo, hi]; a value that had to move is damage.
template <class T>
void Clamp(T& value, T lo, T hi, const std::string& what, FixupReport& report) {
    // Both bounds are allowed values. With 0..800, a level of 800 passes unreported, 801 becomes
    // 800 and -3 becomes 0. The caller must pass lo <= hi.
    if (value >= lo && value <= hi) return;
    report.damage.push_back(fmt::format("{} = {} is outside {}..{}", what, value, lo, hi));
    value = value < lo ? lo : hi;
}

// Raises a value below zero to 0 and reports it as damage. The test asks for value >= 0 rather
// than value < 0, so a double holding NaN fails it too and also ends up as 0.
template <class T>
void NotNegative(T& value, const std::string& what, FixupReport& report) {
    if (value >= 0) return;
    report.damage.push_back(fmt::format("{} = {} is negative", what, value));
    value = 0;
}

// Counts of things owned: an entry below zero owns nothing.
void NoNegativeCounts(OrderedMap<int, int>& counts, const char* what, FixupReport& report) {
    // The whole entry goes instead of being set to 0, while an entry that already holds 0 stays.
    counts.EraseIf([&](int id, int count) {
        if (count >= 0) return false;
        report.damage.push_back(fmt::format("{}[{}] = {} is negative", what, id, count));
        return true;
    });
}

// No play makes these negative, and a negative one would be written back for good.
void NoNegativeAmounts(SavegameData& data, FixupReport& report) {
    NotNegative(data.SuperCash, "SuperCash", report);
    NotNegative(data.SuperCashNetworth, "SuperCashNetworth", report);
    NotNegative(data.PlayTime, "PlayTime", report);
    NotNegative(data.ChestReceivedFromAdDaily, "ChestReceivedFromAdDaily", report);
    for (ContinentType c : CONTINENTS) {
        ContinentSavegame& continent = data.Continents[c];
        // Builds the label for the report, such as "continent 2 SkillPoint". Cash is left out of
        // this loop because FixSavegame has already raised it without a report.
        const auto what = [c](const char* field) { return fmt::format("continent {} {}", Index(c), field); };
        NotNegative(continent.CashNetworth, what("CashNetworth"), report);
        NotNegative(continent.SkillPoint, what("SkillPoint"), report);
        NotNegative(continent.SkillPointBuyCash, what("SkillPointBuyCash"), report);
        NotNegative(continent.SkillPointNetworth, what("SkillPointNetworth"), report);
    }
    // This runs before FixItemsAndExpeditions, so an unknown item with a negative count is
    // reported once, as damage, and is gone when the ids are checked.
    NoNegativeCounts(data.Inventory, "Inventory", report);
    NoNegativeCounts(data.ChestSavegames, "ChestSavegames", report);
}

// A stamp before the calendar's first day comes from no clock; as 0 it reads
// as "never", which every rule handles.
void NoNegativeStamps(SavegameData& data, FixupReport& report) {
    // LastLoginTime is a double and the other stamps are int64_t, so it cannot join the list of
    // pointers below. The list holds addresses because the loop copies each pair, and the
    // correction has to reach the save itself.
    NotNegative(data.LastLoginTime, "LastLoginTime", report);
    for (auto [what, stamp] : {std::pair{"DailyRewardLastTime", &data.DailyRewardLastTime},
                               {"ChestReceiveLastTime", &data.ChestReceiveLastTime},
                               {"ExpeditionRefreshTime", &data.ExpeditionRefreshTime},
                               {"ExpeditionLastTime", &data.ExpeditionLastTime},
                               {"ExpeditionLastBoostTime", &data.ExpeditionLastBoostTime}})
        NotNegative(*stamp, what, report);
    for (auto* stamps : {&data.BoostMultipleEndTime, &data.BoostMultipleStartTime})
        for (auto& [multiple, stamp] : *stamps)
            NotNegative(stamp, fmt::format("boost x{} time", multiple), report);
}

// A multiple no item gives (1e308 makes every delivery infinite) is refused:
// the boost goes, start and end alike.
void FixItemBoosts(SavegameData& data, const SavegameLimits& limits, FixupReport& report) {
    // The multiples are gathered first and erased afterwards, since erasing from a map while
    // looping over it would upset the loop. With a limit of 1000, x0.5 and x1001 are refused,
    // while x1 and x1000 stay.
    std::vector<double> refused;
    for (auto* stamps : {&data.BoostMultipleEndTime, &data.BoostMultipleStartTime})
        for (const auto& [multiple, stamp] : *stamps)
            if (!(multiple >= 1 && multiple <= limits.maxBoostMultiple)) refused.push_back(multiple);
    for (double multiple : refused) {
        // A multiple with both a start and an end was gathered twice. The first pass erases both,
        // so the second finds nothing and skips, which leaves one report line per boost.
        if (!data.BoostMultipleEndTime.Contains(multiple) && !data.BoostMultipleStartTime.Contains(multiple))
            continue;
        report.damage.push_back(
            fmt::format("boost x{} is outside x1..x{}", multiple, limits.maxBoostMultiple));
        data.BoostMultipleEndTime.Erase(multiple);
        data.BoostMultipleStartTime.Erase(multiple);
    }
}

// Each station's active card must be a card of that station; otherwise the
// station gets its starting card back.
void FixActiveCards(SavegameData& data, const SavegameLimits& limits, FixupReport& report) {
    // With no cards to compare against, every active card would look unknown and be reset, so the
    // check is skipped.
    if (limits.cards.empty()) return;
    // A default-constructed save supplies the starting cards (0, 10 and 20), which keeps those
    // numbers in SavegameData alone.
    const SavegameData fresh;
    const struct {
        const char* what;
        ManagerArea area;
        int* card;
        int starting;
    } stations[] = {
        {"CurrentActiveCorridorCard", ManagerArea::Corridor, &data.CurrentActiveCorridorCard,
         fresh.CurrentActiveCorridorCard},
        {"CurrentActiveGroundCard", ManagerArea::Ground, &data.CurrentActiveGroundCard,
         fresh.CurrentActiveGroundCard},
        {"CurrentActiveElevatorCard", ManagerArea::Elevator, &data.CurrentActiveElevatorCard,
         fresh.CurrentActiveElevatorCard},
    };
    for (const auto& s : stations) {
        // Id and station must match on the same table row: an existing ground card in the corridor
        // slot is refused just like an id that does not exist. Whether the player owns the card is
        // not asked here.
        const bool known = std::any_of(limits.cards.begin(), limits.cards.end(), [&](const auto& card) {
            return card.id == *s.card && card.area == static_cast<int>(s.area);
        });
        if (known) continue;
        report.damage.push_back(fmt::format("{} = {} is no card of its station", s.what, *s.card));
        *s.card = s.starting;
    }
}

void FixMine(MineSavegame& mine, int order, const SavegameLimits& limits, FixupReport& report) {
    const std::string where = fmt::format("Mines[{}]", order);
    // The list is indexed by mine order, so each record must sit where it says it does.
    const int continent = order / MINES_PER_CONTINENT, index = order % MINES_PER_CONTINENT;
    // The position in the list wins over what the record claims. If a continent had 5 mines, the
    // record at order 7 would have to be continent 1, mine 2, and would be rewritten to that.
    if (mine.ContinentIndex != continent || mine.MineIndex != index) {
        report.damage.push_back(
            fmt::format("{} claims to be continent {} mine {}", where, mine.ContinentIndex, mine.MineIndex));
        mine.ContinentIndex = continent;
        mine.MineIndex = index;
    }
    NotNegative(mine.PrestigeCount, where + ".PrestigeCount", report);
    NotNegative(mine.IdleCash, where + ".IdleCash", report);
    NotNegative(mine.IdleBonusCashGain, where + ".IdleBonusCashGain", report);
    NotNegative(mine.PendingIdleOffer, where + ".PendingIdleOffer", report);
    NotNegative(mine.PendingIdleSeconds, where + ".PendingIdleSeconds", report);
    NotNegative(mine.AdMileStoneCount, where + ".AdMileStoneCount", report);
    for (auto [what, stamp] : {std::pair{".MineLastTimeVisit", &mine.MineLastTimeVisit},
                               {".MineLastTimeVisitAhead", &mine.MineLastTimeVisitAhead},
                               {".MineBoostx2EndTime", &mine.MineBoostx2EndTime},
                               {".MineBoostx2StartTime", &mine.MineBoostx2StartTime},
                               {".MileStoneStartTime", &mine.MileStoneStartTime},
                               {".AdMileStoneEndTime", &mine.AdMileStoneEndTime}})
        NotNegative(*stamp, where + what, report);
    Clamp(mine.ElevatorLevel, 0, limits.maxElevatorLevel, where + ".ElevatorLevel", report);
    Clamp(mine.GroundLevel, 0, limits.maxGroundLevel, where + ".GroundLevel", report);
    // Surplus shafts are cut from the end, so the first tiers keep their levels. Cutting before
    // the level check below means a dropped shaft adds no level lines to the report.
    if (static_cast<int>(mine.CorridorLevel.size()) > limits.maxCorridorTiers) {
        report.damage.push_back(fmt::format("{} has {} shafts", where, mine.CorridorLevel.size()));
        mine.CorridorLevel.resize(limits.maxCorridorTiers);
    }
    for (size_t tier = 0; tier < mine.CorridorLevel.size(); ++tier)
        Clamp(mine.CorridorLevel[tier], 0, limits.maxCorridorLevel,
              fmt::format("{}.CorridorLevel[{}]", where, tier), report);

    // This stands ahead of the early return below, so skill stamps are corrected even when there
    // is no manager table to check kinds against.
    for (auto* managers :
         {&mine.CorridorManagerDictionary, &mine.ElevatorManagerDictionary, &mine.GroundManagerDictionary})
        for (auto& [buyOrder, manager] : *managers)
            NotNegative(manager.TimeActiveSkill, fmt::format("{}: manager {} skill time", where, buyOrder),
                        report);

    // A manager whose kind left the table cannot be shown or run; an
    // assignment to it then reads as no manager.
    if (limits.managerIds.empty()) return;
    for (auto* managers :
         {&mine.CorridorManagerDictionary, &mine.ElevatorManagerDictionary, &mine.GroundManagerDictionary}) {
        // The dictionary key is the buy order, not the kind, so the table is asked for ManagerID.
        // The remaining managers keep their keys, and assignments that refer to those keys still
        // hold.
        managers->EraseIf([&](int buyOrder, const ManagerSavegame& manager) {
            if (limits.managerIds.contains(manager.ManagerID)) return false;
            report.tableChanges.push_back(fmt::format("{}: manager {} (kind {}) is no longer in the table",
                                                      where, buyOrder, manager.ManagerID));
            return true;
        });
    }
}

void FixMines(SavegameData& data, const SavegameLimits& limits, FixupReport& report) {
    // Every save this game writes holds the first mine; a stored record
    // without one lost its progress somewhere. (A new game is made with no
    // mine and gets it here too; its report is not read.)
    if (data.Mines.empty()) {
        report.damage.push_back("no mine saved");
        data.Mines.emplace_back();
    }
    if (static_cast<int>(data.Mines.size()) > limits.maxMines) {
        report.damage.push_back(fmt::format("{} mines saved", data.Mines.size()));
        data.Mines.resize(limits.maxMines);
    }
    // Runs after the list has its final length, so each order passed to FixMine is below maxMines.
    for (size_t order = 0; order < data.Mines.size(); ++order)
        FixMine(data.Mines[order], static_cast<int>(order), limits, report);

    // The positions are bounded by the mines actually saved: with 3 mines last is 2, so a
    // CurrentMine of 7 becomes 2 and one of -1 becomes 0. The unlocked continent is bounded by the
    // number of continents instead.
    const int last = static_cast<int>(data.Mines.size()) - 1;
    Clamp(data.CurrentMine, 0, last, "CurrentMine", report);
    Clamp(data.CurrentMineUnlocked, 0, last, "CurrentMineUnlocked", report);
    Clamp(data.CurrentContinentUnlocked, 0, CONTINENT_COUNT - 1, "CurrentContinentUnlocked", report);
}

// Cards are merged by id so that adding a card to the table keeps everyone's
// progress on the others; records of cards the table no longer has are dropped.
void MergeCards(SavegameData& data, const SavegameLimits& limits, FixupReport& report) {
    // The new list is built by walking the table, not the save, so it takes the table's order and
    // holds one record for each card. limits.cards must be filled by then: an empty list would
    // drop every saved record.
    OrderedMap<int, CollectibleSavegame> merged;
    int added = 0;
    for (const auto& card : limits.cards) {
        CollectibleSavegame record;
        if (const auto* saved = data.CollectibleSavegames.Find(card.id)) {
            record = *saved;
            const std::string where = fmt::format("CollectibleSavegames[{}]", card.id);
            // The key the record was saved under decides which card it is; a differing id inside
            // the record is overwritten.
            if (record.CollectibleId != card.id) {
                report.damage.push_back(fmt::format("{} holds card {}", where, record.CollectibleId));
                record.CollectibleId = card.id;
            }
            Clamp(record.Level, 0, card.maxLevel, where + ".Level", report);
            NotNegative(record.Parts, where + ".Parts", report);
        } else {
            record.CollectibleId = card.id;
            record.Level = card.id % 10 == 0 ? 1 : 0;  // the three starting cards are owned
            ++added;
        }
        merged.Set(card.id, record);
    }
    // Each merged record was either found in the save or added, so this comes to the saved records
    // that matched no card. With 12 saved and a table of 13 cards, 11 of them found, added is 2
    // and dropped is 12 + 2 - 13 = 1.
    const size_t dropped = data.CollectibleSavegames.size() + added - merged.size();
    // A fresh game gets every card without that being news.
    if (!data.CollectibleSavegames.empty() && (added > 0 || dropped > 0))
        report.tableChanges.push_back(fmt::format("cards: {} added, {} dropped", added, dropped));
    data.CollectibleSavegames = std::move(merged);
}

void FixSkills(SavegameData& data, const SavegameLimits& limits, FixupReport& report) {
    data.SkillSaveGame.EraseIf([&](int id, int level) {
        auto it = limits.skillMaxLevel.find(id);
        if (it == limits.skillMaxLevel.end()) {
            report.tableChanges.push_back(fmt::format("skill {} is no longer in the table", id));
            return true;
        }
        // A level out of range removes the record instead of being clamped. With a highest level
        // of 5, level 5 stays while 0 and 6 are erased; a skill whose highest level is 0 cannot
        // stay at all.
        if (level < 1 || level > it->second) {
            report.damage.push_back(fmt::format("skill {} at level {} (1..{})", id, level, it->second));
            return true;
        }
        return false;
    });
}

void FixDailyCycle(SavegameData& data, const SavegameLimits& limits, FixupReport& report) {
    int& cycle = data.DailyRewardCycleCount;
    // Negative counts are handled first because % keeps the sign in C++: -3 % 7 is -3, still no
    // valid day.
    if (cycle < 0) {
        report.damage.push_back(fmt::format("DailyRewardCycleCount = {}", cycle));
        cycle = 0;
    } else if (limits.dailyRewardDays <= 0) {
        // Without reward days there is nothing to wrap into, and the % below would divide by zero.
        cycle = 0;
    } else if (cycle >= limits.dailyRewardDays) {
        report.tableChanges.push_back(
            fmt::format("daily cycle {} wrapped into {} days", cycle, limits.dailyRewardDays));
        // The count runs from 0 to dailyRewardDays - 1. With 7 days, 7 wraps to 0 and 9 to 2.
        cycle %= limits.dailyRewardDays;
    }
}

// Items and expeditions index the tables by saved ids: one the tables do not
// know (from an older table or an edited file) would be looked up on use or
// on completion, so it goes here.
void FixItemsAndExpeditions(SavegameData& data, const SavegameLimits& limits, FixupReport& report) {
    // An empty id set means the items are not checked, so every id then counts as known.
    const auto knownItem = [&](int id) { return limits.itemIds.empty() || limits.itemIds.contains(id); };
    data.Inventory.EraseIf([&](int id, int count) {
        if (knownItem(id)) return false;
        report.tableChanges.push_back(fmt::format("Inventory[{}] = {}: no such item", id, count));
        return true;
    });
    // Corrects the expedition in place and answers whether its rarity is known; removing it is
    // left to the caller, as the running expedition and the offers are stored differently. Losing
    // rewards does not make an expedition unknown, even if none are left.
    const auto fix = [&](ExpeditionSavegame& expedition, const std::string& what) {
        std::erase_if(expedition.ItemID, [&](int id) {
            if (knownItem(id)) return false;
            report.tableChanges.push_back(fmt::format("{} reward {}: no such item", what, id));
            return true;
        });
        NotNegative(expedition.StartTime, what + ".StartTime", report);
        NotNegative(expedition.Duration, what + ".Duration", report);
        const bool known =
            limits.expeditionRarities.empty() || limits.expeditionRarities.contains(expedition.Rarity);
        if (!known)
            report.tableChanges.push_back(
                fmt::format("{}: no expedition of rarity {}", what, expedition.Rarity));
        return known;
    };
    if (data.CurrentExpedition && !fix(*data.CurrentExpedition, "CurrentExpedition"))
        data.CurrentExpedition.reset();
    if (data.ExpeditionChooseList) {
        auto& offer = *data.ExpeditionChooseList;
        // Counts removed offers too, so a label gives the position in the saved list rather than
        // in the shortened one. If every offer goes, the list stays present but empty.
        size_t i = 0;
        std::erase_if(offer, [&](ExpeditionSavegame& e) {
            return !fix(e, fmt::format("ExpeditionChooseList[{}]", i++));
        });
    }
}

// Finds the highest key whatever order the index is in. An empty index answers the fallback, which
// lets a missing table keep a default cap.
template <class Index>
int HighestKey(const Index& index, int fallback) {
    if (index.empty()) return fallback;
    int highest = 0;
    for (const auto& entry : index) highest = std::max(highest, static_cast<int>(entry.first));
    return highest;
}

}  // namespace

SavegameLimits SavegameLimits::FromTables(const DataTables& tables) {
    SavegameLimits limits;
    for (const auto& [id, row] : tables.CollectiblesDictionary) {
        // Stop at the first level without a row: the income factors look every level up.
        int maxLevel = 0;
        // A card without level rows gives null here and keeps a cap of 0. Otherwise the count
        // stops at the first gap: with MaxLevel 10 and rows for levels 1 to 6 and 8, the cap is 6.
        const auto* levels = tables.CollectibleLevelsDictionary.Find(id);
        while (maxLevel < row->MaxLevel && levels && levels->Contains(maxLevel + 1)) ++maxLevel;
        limits.cards.push_back({id, maxLevel, row->CollectibleType});
    }
    // A level counts only if it has an effect value: MaxLevel 5 with 4 entries in ParamX gives 4.
    for (const auto& [id, row] : tables.SkillDictionary)
        limits.skillMaxLevel[id] = std::min(row->MaxLevel, static_cast<int>(row->ParamX.size()));
    for (const auto& [id, row] : tables.ManagerParams) limits.managerIds.insert(id);
    for (const auto& [id, row] : tables.ItemDictionary) limits.itemIds.insert(id);
    for (const auto& [rarity, row] : tables.ExpeditionDictionary) limits.expeditionRarities.insert(rarity);
    double multiple = 0;
    for (const auto& [id, row] : tables.ItemDictionary)
        if (row->ItemType == static_cast<int>(ItemType::IncomeFactor))
            multiple = std::max(multiple, row->CompleteIncomeIncreaseFactor);
    // If no income item has a positive factor, the default limit stays; a limit of 0 would make
    // FixItemBoosts refuse every boost.
    if (multiple > 0) limits.maxBoostMultiple = multiple;
    limits.dailyRewardDays = static_cast<int>(tables.DailyRewardList.size());
    limits.maxCorridorTiers = tables.CorridorEntityParams.empty()
                                  ? limits.maxCorridorTiers
                                  : static_cast<int>(tables.CorridorEntityParams.size());
    // One cap serves all tiers, taken from the tier whose rows go highest. A tier without rows
    // counts as 0 and so cannot raise it; if all are empty, the default stays.
    int corridorLevel = 0;
    for (const auto& [tier, levels] : tables.CorridorEntityParams)
        corridorLevel = std::max(corridorLevel, HighestKey(levels, 0));
    if (corridorLevel > 0) limits.maxCorridorLevel = corridorLevel;
    limits.maxElevatorLevel = HighestKey(tables.ElevatorParams, limits.maxElevatorLevel);
    limits.maxGroundLevel = HighestKey(tables.WarehouseParams, limits.maxGroundLevel);
    return limits;
}

// Changes data in place and returns what was corrected; the caller decides what a damaged report
// means.
FixupReport FixSavegame(SavegameData& data, const SavegameLimits& limits) {
    FixupReport report;
    FixMines(data, limits, report);
    // Negative cash is tolerated from older versions and quietly raised.
    for (ContinentSavegame& continent : data.Continents) continent.Cash = std::max(continent.Cash, 0.0);
    NoNegativeAmounts(data, report);
    NoNegativeStamps(data, report);
    FixItemBoosts(data, limits, report);
    MergeCards(data, limits, report);
    FixActiveCards(data, limits, report);
    FixSkills(data, limits, report);
    FixDailyCycle(data, limits, report);
    FixItemsAndExpeditions(data, limits, report);
    // The version the save was loaded with is lost here, so anything that depends on it has to run
    // before this call.
    data.SavegameVersion = CONST::CURRENT_VERSION;
    return report;
}

}  // namespace dv
