/*
 * Sits through a live advert break, one wait or one close tap per call, and returns false only
 * when there is none.
 */
#include "autoplay/moves/WatchAdvert.h"

#include <algorithm>

#include "autoplay/BotContext.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "services/AdvertBreak.h"

namespace dv {

bool WatchAdvert::Try(BotContext& bot) {
    AdvertBreak* advert = bot.GetWorld().FindLive<AdvertBreak>();
    if (!advert) return false;
    if (!advert->CanClose()) {
        // At least 0.2 seconds, so a remainder near zero still lets time pass.
        bot.Wait(std::max(0.2, advert->RemainingSeconds()));
        return true;
    }
    Button* close = advert->CloseButton();
    if (close && bot.Tap(close->GetGameObject()))
        bot.Wait(0.3);
    else
        bot.Wait(0.2);
    return true;
}

}  // namespace dv
