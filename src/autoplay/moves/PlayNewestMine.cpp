#include "autoplay/moves/PlayNewestMine.h"

#include "autoplay/BotContext.h"
#include "autoplay/WorldMapTrip.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/worldmap/AreaInMap.h"
#include "progression/worldmap/SideBarCollect.h"
#include "progression/worldmap/SideBarPrestige.h"
#include "progression/worldmap/WorldMapController.h"

namespace dv {

bool PlayNewestMine::Try(BotContext& bot) {
    const SavegameData& save = DataManager::Instance().SavegameData();
    const bool elsewhere = save.CurrentMine != save.CurrentMineUnlocked;
    WorldMapController* map = world_map_trip::OpenMap(bot);
    if (!map) return elsewhere && world_map_trip::GoToMap(bot);
    if (map->SideBarCollect && map->SideBarCollect->IsShow() && map->SideBarCollect->ButtonClose)
        return bot.Tap(map->SideBarCollect->ButtonClose->GetGameObject());
    if (map->SideBarPrestige && map->SideBarPrestige->IsShow() && map->SideBarPrestige->ButtonClose)
        return bot.Tap(map->SideBarPrestige->ButtonClose->GetGameObject());
    if (elsewhere) {
        AreaInMap* area = map->GetAreaById(save.CurrentMineUnlocked);
        if (!area) return false;
        if (area->ButtonEnter && area->ButtonEnter->GetGameObject().ActiveInHierarchy()) {
            if (!bot.Tap(area->ButtonEnter->GetGameObject())) return false;
            bot.Wait(1);
            return true;
        }
        if (!bot.Tap(area->GetGameObject())) return false;
        bot.Wait(0.5);
        return true;
    }
    // The back button lies above the mine's thumb band, where the bot's finger does not go by
    // itself: the map has no menus over its top, so it is within reach there.
    if (!map->ButtonBack || !bot.TapAnywhere(map->ButtonBack->GetGameObject())) return false;
    bot.Wait(0.5);
    return true;
}

}  // namespace dv
