/*
 * Buys the mine that follows the last one unlocked, by way of the world map. Affordability is
 * worked out from the save on each call, before the trip and again before the tap. If the map is
 * closed, the call only heads there and the purchase is left to a later one.
 */
#include "autoplay/moves/BuyNextMine.h"

#include <optional>

#include "autoplay/BotContext.h"
#include "autoplay/WorldMapTrip.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "model/MapArea.h"
#include "model/PrestigeStep.h"
#include "progression/worldmap/AreaInMap.h"
#include "progression/worldmap/WorldMapController.h"
#include "shell/BaseController.h"

namespace dv {
namespace {

// The next mine's order while it can be bought now, on an owned continent with the cash there.
std::optional<int> AffordableNextMine() {
    const DataManager& data = DataManager::Instance();
    const SavegameData& save = data.SavegameData();
    const int next = save.CurrentMineUnlocked + 1;
    if (next >= kMapAreas || !AreaReachable(save.CurrentContinentUnlocked, next)) return std::nullopt;
    // Mine orders run on across continents: if a continent held 5 mines, order 7 would be priced
    // as its mine 2 and paid from continent 1.
    const auto price = MinePurchasePrice(data.Tables().MineFactorsEntityParams, next % MINES_PER_CONTINENT);
    if (!price || !BaseController::CheckEnoughCash(*price, next / MINES_PER_CONTINENT)) return std::nullopt;
    return next;
}

}  // namespace

bool BuyNextMine::Try(BotContext& bot) {
    const std::optional<int> next = AffordableNextMine();
    if (!next) return false;
    WorldMapController* map = world_map_trip::OpenMap(bot);
    if (!map) return world_map_trip::GoToMap(bot);
    AreaInMap* area = map->GetAreaById(*next);
    // The map's own state for the area must agree that it is for sale before the tap is made.
    if (!area || area->State() != AreaState::ForSale || !bot.Tap(area->GetGameObject())) return false;
    log::Info("autoplay event play={:.0f}s mine {} bought", bot.Now(), *next);
    bot.Wait(1);
    return true;
}

}  // namespace dv
