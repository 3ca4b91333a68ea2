/*
 * Moves the bot onto the world map and toward a target in one of its side bars, a step per call. A
 * call makes at most one tap or drag, waits briefly and returns, so callers come back and look
 * again instead of looping here.
 */
#include "autoplay/WorldMapTrip.h"

#include "autoplay/BotContext.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "mine/menu/TopMenuController.h"
#include "progression/worldmap/WorldMapController.h"
#include "shell/ReceiveEffect.h"

namespace dv::world_map_trip {

WorldMapController* OpenMap(BotContext& bot) {
    return bot.GetWorld().FindLive<WorldMapController>();
}

bool GoToMap(BotContext& bot) {
    // Also false when the map is already open, so callers ask OpenMap first.
    if (!bot.Mine() || bot.TopDialog() || OpenMap(bot)) return false;
    auto* menu = bot.GetWorld().FindLive<TopMenuController>();
    GameObject* button = menu ? menu->ButtonObject(TopMenuController::Button::Worldmap) : nullptr;
    if (!button || !button->ActiveInHierarchy() || !bot.Tap(*button)) return false;
    bot.Wait(0.5);
    return true;
}

BarStep TapInBar(BotContext& bot, bool barOpen, Button* tab, GameObject* target) {
    if (!barOpen) {
        if (!tab || !bot.Tap(tab->GetGameObject())) return BarStep::Out;
        bot.Wait(0.5);
        return BarStep::Moving;
    }
    if (!target) return BarStep::Out;
    // The reward of the bar's last advert covers it for a moment, and goes by itself.
    if (bot.GetWorld().FindLive<ReceiveEffect>()) {
        bot.Wait(0.5);
        return BarStep::Moving;
    }
    // A failed tap is taken to mean the target is out of view; without a scroll list above it
    // there is nothing left to try.
    if (bot.Tap(*target)) return BarStep::Tapped;
    auto* list = target->GetComponentInParent<ScrollRect>();
    return list && bot.ScrollToward(list->GetGameObject(), *target) ? BarStep::Moving : BarStep::Out;
}

}  // namespace dv::world_map_trip
