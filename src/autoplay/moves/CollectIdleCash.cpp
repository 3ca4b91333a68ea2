/*
 * Collects from the idle cash dialog in two steps: the first sight of a dialog starts a wait, and
 * a later call taps a button.
 */
#include "autoplay/moves/CollectIdleCash.h"

#include "autoplay/BotContext.h"
#include "autoplay/moves/CloseDialog.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "mine/idle/DialogIdleCash.h"

namespace dv {

bool CollectIdleCash::Try(BotContext& bot) {
    auto* dialog = dynamic_cast<DialogIdleCash*>(bot.TopDialog());
    if (!dialog) return false;
    if (dialog != seen_.Get()) {
        // It opened by itself: give it the time to grow in before tapping.
        seen_ = dialog;
        bot.Wait(CloseDialog::kSettleSeconds);
        return true;
    }
    for (Button* button : {dialog->ButtonCollect2.Get(), dialog->ButtonCollect.Get()})
        if (button && button->Interactable() && bot.Tap(button->GetGameObject())) {
            // Forgotten after a tap so that the next offer gets its own settling time. After a
            // failed tap it stays, and the retry needs no wait.
            seen_ = nullptr;
            bot.Wait(0.5);
            return true;
        }
    return false;
}

}  // namespace dv
