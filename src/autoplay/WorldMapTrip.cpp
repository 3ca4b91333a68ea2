#include "autoplay/WorldMapTrip.h"

#include "autoplay/BotContext.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/menu/TopMenuController.h"
#include "progression/worldmap/WorldMapController.h"

namespace dv::world_map_trip {

WorldMapController* OpenMap(BotContext& bot) {
    return bot.GetWorld().FindLive<WorldMapController>();
}

bool GoToMap(BotContext& bot) {
    if (!bot.Mine() || bot.TopDialog() || OpenMap(bot)) return false;
    auto* menu = bot.GetWorld().FindLive<TopMenuController>();
    GameObject* button = menu ? menu->ButtonObject(TopMenuController::Button::Worldmap) : nullptr;
    if (!button || !button->ActiveInHierarchy() || !bot.Tap(*button)) return false;
    bot.Wait(0.5);
    return true;
}

}  // namespace dv::world_map_trip
