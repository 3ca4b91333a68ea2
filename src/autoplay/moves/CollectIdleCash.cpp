/*
 * Fills in the three hooks that CollectBarAdvert::Try calls on its trip to the map: which
 * continent to collect, which button to tap and what to log.
 */
#include "autoplay/moves/CollectIdleCash.h"

#include "autoplay/BotContext.h"
#include "autoplay/MapAdvertWorth.h"
#include "data/DataManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "model/IdleCollect.h"
#include "progression/worldmap/SideBarCollect.h"
#include "services/GameServices.h"

namespace dv {

int CollectIdleCash::ContinentWorthIt() const {
    const SavegameData& save = DataManager::Instance().SavegameData();
    const auto totals = IdleCollectTotals(
        save.Mines, save.CurrentMine, GameServices::Current().clock.NowTicks(), save.IAPHavePurchaseIncomeX2);
    // CurrentContinentUnlocked is itself included, so CONTINENT_COUNT keeps the index in range.
    // The first continent that qualifies wins, not the richest.
    for (int c = 0; c <= save.CurrentContinentUnlocked && c < CONTINENT_COUNT; ++c) {
        const double total = totals[static_cast<size_t>(c)];
        // Without the test for more than 0, an empty continent would pass whenever its advert
        // worth came out as 0.
        if (total > 0 && total >= MapAdvertWorth::Of(save, c)) return c;
    }
    return -1;
}

AdButtonController* CollectIdleCash::ButtonOf(const SideBarCollect& bar, int continent) const {
    return bar.CollectButton(continent);
}

void CollectIdleCash::LogTapped(const BotContext& bot, const SideBarCollect& bar, int continent) const {
    log::Info("autoplay event play={:.0f}s continent {} idle cash collected after an advert ({:.3g})", bot.Now(),
              continent, bar.Total(continent));
}

}  // namespace dv
