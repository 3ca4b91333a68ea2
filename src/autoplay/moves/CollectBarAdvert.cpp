#include "autoplay/moves/CollectBarAdvert.h"

#include "autoplay/BotContext.h"
#include "autoplay/WorldMapTrip.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/worldmap/SideBarCollect.h"
#include "progression/worldmap/WorldMapController.h"
#include "shell/AdButtonController.h"

namespace dv {

bool CollectBarAdvert::Try(BotContext& bot) {
    if (continent_ < 0) {
        if (bot.Now() < nextAsk_ || !bot.Mine() || bot.TopDialog()) return false;
        const int worth = ContinentWorthIt();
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
    AdButtonController* button = ButtonOf(*bar, continent_);
    switch (world_map_trip::TapInBar(bot, bar->IsShow(), bar->ButtonOpen.Get(),
                                     button ? &button->GetGameObject() : nullptr)) {
        case world_map_trip::BarStep::Tapped:
            LogTapped(bot, *bar, continent_);
            continent_ = -1;
            bot.Wait(1);
            return true;
        case world_map_trip::BarStep::Moving:
            return true;
        case world_map_trip::BarStep::Out:
            break;
    }
    // Out of reach: given up until the next ask.
    continent_ = -1;
    return false;
}

}  // namespace dv
