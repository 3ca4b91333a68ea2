/*
 * Opens chests one tap per call, steered by the dialog's state: in Idle the current chest is
 * tapped, in any other state the skip button. With no dialog up in the mine, it taps the menu's
 * chest button to get there.
 */
#include "autoplay/moves/OpenChests.h"

#include "autoplay/BotContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "progression/chests/OpenChest.h"

namespace dv {

bool OpenChests::Try(BotContext& bot) {
    if (auto* dialog = dynamic_cast<OpenChest*>(bot.TopDialog())) {
        if (dialog->State() == OpenChestState::Idle) {
            OpenChestEffect* chest = dialog->CurrentChest();
            if (!chest || !bot.Tap(chest->GetGameObject())) return false;
            log::Info("autoplay event play={:.0f}s open chest {}", bot.Now(), static_cast<int>(chest->type));
        } else {
            Button* skip = dialog->ButtonSkip.Get();
            if (!skip || !bot.Tap(skip->GetGameObject())) return false;
        }
        bot.Wait(0.3);
        return true;
    }
    if (!bot.Mine() || bot.TopDialog()) return false;
    // The button may exist but be hidden, so it has to be active in the hierarchy before the tap.
    GameObject* button = bot.GetWorld().Find("Canvas/TopMenu/ButtonShowChest/Button");
    if (!button || !button->ActiveInHierarchy() || !bot.Tap(*button)) return false;
    bot.Wait(0.3);
    return true;
}

}  // namespace dv
