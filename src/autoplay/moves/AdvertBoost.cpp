/*
 * Tops up the mine's advert boost in two stages. One call taps the boost button and sets
 * inDialog_; a later one finds the dialog and taps its advert button. askedAt_ serves twice,
 * limiting how often the bot asks and timing how long the new dialog has had to settle.
 */
#include "autoplay/moves/AdvertBoost.h"

#include "autoplay/BotContext.h"
#include "autoplay/moves/CloseDialog.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ticks.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "mine/boosts/Dialogx2AdBoost.h"
#include "services/GameServices.h"
#include "shell/AdButtonController.h"

namespace dv {

bool AdvertBoost::Try(BotContext& bot) {
    auto* dialog = dynamic_cast<Dialogx2AdBoost*>(bot.TopDialog());
    if (dialog) {
        // A boost dialog that this move did not open is not touched.
        if (!inDialog_) return false;
        if (bot.Now() - askedAt_ < CloseDialog::kSettleSeconds) {
            bot.Wait(CloseDialog::kSettleSeconds - (bot.Now() - askedAt_));
            return true;
        }
        inDialog_ = false;
        AdButtonController* advert = dialog->ButtonWatchAd.Get();
        Button* button = advert ? advert->GetGameObject().GetComponent<Button>() : nullptr;
        if (!button || !button->Interactable() || !bot.Tap(button->GetGameObject())) return false;
        log::Info("autoplay event play={:.0f}s boost advert", bot.Now());
        bot.Wait(0.5);
        return true;
    }
    if (!bot.Mine() || bot.TopDialog() || bot.Now() - askedAt_ < kAskEverySeconds) return false;
    const Ticks end = Dialogx2AdBoost::MineBoostx2EndTime();
    // Negative once the boost has run out, which also counts as below the limit.
    const double left = SecondsFromTicks(end - GameServices::Current().clock.NowTicks());
    if (left >= kTopUpBelowSeconds) return false;
    GameObject* boost = bot.GetWorld().Find("ButtonBoost");
    // Set before the tap, so a missing button is not looked for again until 120 seconds have
    // passed.
    askedAt_ = bot.Now();
    if (!boost || !bot.Tap(*boost)) return false;
    inDialog_ = true;
    bot.Wait(0.3);
    return true;
}

}  // namespace dv
