/*
 * Collects from the idle cash and investor dialogs through one shared helper; with neither on top
 * it tries the investor's menu button. Opening an offer and collecting it therefore fall in
 * separate calls.
 */
#include "autoplay/moves/TakeOffer.h"

#include "autoplay/BotContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "mine/idle/DialogIdleCash.h"
#include "mine/idle/DialogInvester.h"

namespace dv {
namespace {

// The advert button first, then the plain one.
template <class Offer>
bool TapCollect(BotContext& bot, Offer& offer) {
    // An advert button that is missing, not interactable or not hit by the tap falls through to
    // the plain one.
    for (Button* button : {offer.ButtonCollect2.Get(), offer.ButtonCollect.Get()})
        if (button && button->Interactable() && bot.Tap(button->GetGameObject())) {
            log::Info("autoplay event play={:.0f}s offer taken{}", bot.Now(),
                      button == offer.ButtonCollect2.Get() ? " with an advert" : "");
            return true;
        }
    return false;
}

}  // namespace

bool TakeOffer::Try(BotContext& bot) {
    BaseDialog* top = bot.TopDialog();
    auto* idle = dynamic_cast<DialogIdleCash*>(top);
    auto* investor = dynamic_cast<DialogInvester*>(top);
    if (!idle && !investor) return bot.TapMenuButton("ButtonInvester");
    if (bot.SettleOn(top, seen_)) return true;
    if (!(idle ? TapCollect(bot, *idle) : TapCollect(bot, *investor))) return false;
    // Forgets the collected dialog, so the next offer starts with none remembered.
    seen_ = nullptr;
    bot.Wait(0.5);
    return true;
}

}  // namespace dv
