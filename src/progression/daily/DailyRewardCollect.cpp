/*
 * Looks up the reward for the saved cycle day and moves the save on, leaving the crediting of the
 * item to the caller.
 */
#include "progression/daily/DailyRewardCollect.h"

#include "data/DailyRewardDay.h"
#include "data/SavegameData.h"

namespace dv {

const DataTables::ItemRow* DailyRewardItem(const DataTables& tables, int day) {
    const auto* const* item = tables.DailyRewardList.Find(day);
    return item ? *item : nullptr;
}

const DataTables::ItemRow* CollectDailyReward(SavegameData& save, const DataTables& tables, Ticks now) {
    if (!DailyRewardDue(save.DailyRewardLastTime, now)) return nullptr;
    const DataTables::ItemRow* reward = DailyRewardItem(tables, save.DailyRewardCycleCount);
    // Cycle and stamp change together or not at all: a day without an item returns before either
    // is written.
    if (!reward) return nullptr;
    save.DailyRewardCycleCount =
        NextDailyRewardCycle(save.DailyRewardCycleCount, static_cast<int>(tables.DailyRewardList.size()));
    save.DailyRewardLastTime = now;
    return reward;
}

}  // namespace dv
