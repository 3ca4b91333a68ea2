/*
 * Values the boost-all advert for a continent and names the continent where watching it pays. Gain
 * adds up, mine by mine, the idle cash of the boost time the advert would add. ContinentWorthIt
 * holds that sum against MapAdvertWorth, and the other overrides supply the button and the log
 * line for the continent chosen.
 */
#include "autoplay/moves/BoostAllMines.h"

#include <algorithm>

#include "autoplay/BotContext.h"
#include "autoplay/MapAdvertWorth.h"
#include "data/DataManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "mine/boosts/BoostController.h"
#include "mine/boosts/BoostFactor.h"
#include "progression/worldmap/SideBarCollect.h"
#include "services/GameServices.h"

namespace dv {

double BoostAllMines::Gain(int continent) {
    const SavegameData& save = DataManager::Instance().SavegameData();
    const Ticks now = GameServices::Current().clock.NowTicks();
    const double single = BoostController::AdBoostx2SingleDuration();
    const double most = BoostController::AdBoostx2MaxDuration();
    double gain = 0;
    for (size_t order = 0; order < save.Mines.size(); ++order) {
        const MineSavegame& mine = save.Mines[order];
        if (mine.ContinentIndex != continent || static_cast<int>(order) == save.CurrentMine) continue;
        const AdBoostSpan next =
            ExtendAdBoost({mine.MineBoostx2StartTime, mine.MineBoostx2EndTime}, now, single, most);
        // Counted from the later of the old end and now: if a boost ended an hour ago and the new
        // end is two hours ahead, two hours are added, not three.
        const Ticks added = next.end - std::max(mine.MineBoostx2EndTime, now);
        if (added > 0) gain += mine.IdleCash * SecondsFromTicks(added);
    }
    // The bought doubling applies to the mines alike, so it is put on the sum once.
    return save.IAPHavePurchaseIncomeX2 ? 2 * gain : gain;
}

int BoostAllMines::ContinentWorthIt() const {
    const SavegameData& save = DataManager::Instance().SavegameData();
    for (int c = 0; c <= save.CurrentContinentUnlocked && c < CONTINENT_COUNT; ++c) {
        // The first continent that passes is taken, even if a later one would gain more. The test
        // for a gain above 0 keeps out continents with nothing to boost when the threshold itself
        // is 0.
        const double gain = Gain(c);
        if (gain > 0 && gain >= MapAdvertWorth::Of(save, c)) return c;
    }
    return -1;
}

AdButtonController* BoostAllMines::ButtonOf(const SideBarCollect& bar, int continent) const {
    return bar.BoostButton(continent);
}

void BoostAllMines::LogTapped(const BotContext& bot, const SideBarCollect& /*bar*/, int continent) const {
    log::Info("autoplay event play={:.0f}s continent {} mines boosted after an advert ({:.3g})", bot.Now(),
              continent, Gain(continent));
}

}  // namespace dv
