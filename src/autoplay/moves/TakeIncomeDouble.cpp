/*
 * Opens the doubled-income offer from the menu and, on a later call, taps its button once the
 * dialog has settled.
 */
#include "autoplay/moves/TakeIncomeDouble.h"

#include "autoplay/BotContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "progression/shops/DialogIAPContent.h"

namespace dv {

bool TakeIncomeDouble::Try(BotContext& bot) {
    BaseDialog* top = bot.TopDialog();
    auto* offer = dynamic_cast<DialogIAPContent*>(top);
    // Ownership is tested first, so once the double is owned this move no longer taps the menu
    // button.
    if (!offer) return !DialogIAPContent::Owned() && bot.TapMenuButton("ButtonPackagex2");
    if (bot.SettleOn(top, seen_)) return true;
    // Taken already (or its advert on its way): closed like any other dialog.
    Button* button = offer->ButtonOffer.Get();
    if (DialogIAPContent::Owned() || !button || !button->Interactable() || !bot.Tap(button->GetGameObject()))
        return false;
    log::Info("autoplay event play={:.0f}s income doubled with an advert", bot.Now());
    bot.Wait(0.5);
    return true;
}

}  // namespace dv
