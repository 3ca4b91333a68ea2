#pragma once

#include "data/DataTables.h"
#include "engine/Ticks.h"

namespace dv {

struct SavegameData;

// Takes the reward of the day the cycle stands on, if one is due at `now`: the cycle moves one
// forward (wrapping after the table's last day) and the collection is stamped. Answers the item to
// hand out, or null when nothing is due (then nothing changes). However long the player was away,
// one collection gives one reward and moves the cycle by one.
const DataTables::ItemRow* CollectDailyReward(SavegameData& save, const DataTables& tables, Ticks now);

// The item of day `day` of the cycle, or null for a day the table lacks.
const DataTables::ItemRow* DailyRewardItem(const DataTables& tables, int day);

// Day views with the weekend frame: every seventh day.
constexpr bool IsBigDailyReward(int day) {
    return day % 7 == 6;
}

}  // namespace dv
