/*
 * Buys the next continent over several calls. The offer and the cash are checked first, so the map
 * is not opened for a purchase that cannot be made; then the map is opened, and a later call taps
 * the price box.
 */
#include "autoplay/moves/BuyContinent.h"

#include "autoplay/BotContext.h"
#include "autoplay/WorldMapTrip.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "model/MapArea.h"
#include "progression/worldmap/WorldMapController.h"
#include "shell/BaseController.h"

namespace dv {

bool BuyContinent::Try(BotContext& bot) {
    const SavegameData& save = DataManager::Instance().SavegameData();
    const auto offer = NextContinentOffer(save.CurrentContinentUnlocked, save.CurrentMineUnlocked);
    // The cash is checked in the offer's `paidIn` continent, not in the one being bought.
    if (!offer || !offer->previousComplete || !BaseController::CheckEnoughCash(offer->price, offer->paidIn))
        return false;
    WorldMapController* map = world_map_trip::OpenMap(bot);
    if (!map) return world_map_trip::GoToMap(bot);
    // Whatever is not Sand goes to the Sakura box, so a further continent would need its own case
    // here.
    const Handle<Button>& box =
        offer->continent == static_cast<int>(ContinentType::Sand) ? map->ButtonBuySand : map->ButtonBuySakura;
    if (!box || !bot.Tap(box->GetGameObject())) return false;
    log::Info("autoplay event play={:.0f}s continent {} bought", bot.Now(), offer->continent);
    bot.Wait(1);
    return true;
}

}  // namespace dv
