#include "autoplay/moves/CollectIdleCash.h"

#include "autoplay/BotContext.h"
#include "autoplay/WorldMapTrip.h"
#include "data/DataManager.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "model/IdleCollect.h"
#include "progression/worldmap/SideBarCollect.h"
#include "progression/worldmap/WorldMapController.h"
#include "services/GameServices.h"
#include "shell/AdButtonController.h"

namespace dv {
namespace {

// The owned continent whose waiting idle cash is worth an advert, or -1.
int ContinentWorthCollecting() {
    const DataManager& data = DataManager::Instance();
    const SavegameData& save = data.SavegameData();
    const auto totals = IdleCollectTotals(
        save.Mines, save.CurrentMine, GameServices::Current().clock.NowTicks(), save.IAPHavePurchaseIncomeX2);
    const auto screen = static_cast<size_t>(save.CurrentMine);
    const double perSecond = screen < save.Mines.size() ? save.Mines[screen].IdleCash : 0;
    const int playing = save.CurrentMine / MINES_PER_CONTINENT;
    for (int c = 0; c <= save.CurrentContinentUnlocked && c < CONTINENT_COUNT; ++c) {
        const double total = totals[static_cast<size_t>(c)];
        // The continent in play earns its cash on screen: worth it past a minute of that. Another one
        // earns only this way: worth it once it adds a hundredth to the cash held there.
        const double worth = c == playing ? CollectIdleCash::kWorthSeconds * perSecond
                                          : CollectIdleCash::kShareOfCash * data.CashByContinent(c);
        if (total > 0 && total >= worth) return c;
    }
    return -1;
}

}  // namespace

bool CollectIdleCash::Try(BotContext& bot) {
    if (continent_ < 0) {
        if (bot.Now() < nextAsk_ || !bot.Mine() || bot.TopDialog()) return false;
        const int worth = ContinentWorthCollecting();
        if (worth < 0) {
            nextAsk_ = bot.Now() + kAskEverySeconds;
            return false;
        }
        // The half hour counts from a trip that starts: a finger still busy with the move before
        // (a reward just claimed) asks again at the next look rather than half an hour later.
        const bool onMap = world_map_trip::OpenMap(bot) != nullptr;
        if (!onMap && !world_map_trip::GoToMap(bot)) return false;
        nextAsk_ = bot.Now() + kAskEverySeconds;
        continent_ = worth;
        if (!onMap) return true;
    }
    WorldMapController* map = world_map_trip::OpenMap(bot);
    if (!map) {
        // Something else came first (a dialog, a move to another mine): ask again next time.
        if (world_map_trip::GoToMap(bot)) return true;
        continent_ = -1;
        return false;
    }
    SideBarCollect* bar = map->SideBarCollect.Get();
    if (!bar) return false;
    if (!bar->IsShow()) {
        if (bar->ButtonOpen && bot.Tap(bar->ButtonOpen->GetGameObject())) {
            bot.Wait(0.5);
            return true;
        }
    } else if (AdButtonController* collect = bar->CollectButton(continent_);
               collect && bot.Tap(collect->GetGameObject())) {
        log::Info("autoplay event play={:.0f}s continent {} idle cash collected after an advert ({:.3g})",
                  bot.Now(), continent_, bar->Total(continent_));
        continent_ = -1;
        bot.Wait(1);
        return true;
    }
    // Not in reach (scrolled out of the bar): given up until the next ask.
    continent_ = -1;
    return false;
}

}  // namespace dv
