/*
 * Carries out bot.plan in the open upgrade dialog, one tap per call. The plan stays set after a
 * level is bought, so the next call can buy another; clearing it makes later calls return false at
 * once.
 */
#include "autoplay/moves/LevelUpInDialog.h"

#include "autoplay/BotContext.h"
#include "autoplay/MineView.h"
#include "autoplay/moves/CloseDialog.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "mine/MineController.h"
#include "mine/upgrades/DialogUpgrade.h"

namespace dv {

bool LevelUpInDialog::Try(BotContext& bot) {
    MineController* mine = bot.Mine();
    auto* dialog = dynamic_cast<DialogUpgrade*>(bot.TopDialog());
    if (!mine || !dialog || bot.plan.kind == Purchase::Kind::None) return false;
    if (bot.Now() - bot.dialogAskedAt < CloseDialog::kSettleSeconds) {
        // Waits just the rest of the settle time: asked for at 10.0 and now 10.3 leaves 0.7 - 0.3
        // = 0.4 s.
        bot.Wait(CloseDialog::kSettleSeconds - (bot.Now() - bot.dialogAskedAt));
        return true;
    }
    // Chosen again on each call, since a level just bought changes both the cash and what is the
    // best buy.
    const Purchase best = ChoosePurchase(mine->Model(), mine_view::Offer(*mine));
    const bool same = best.kind == bot.plan.kind && best.tier == bot.plan.tier;
    if (!same || bot.Cash() < best.price) {
        bot.plan = {};
        return false;
    }
    if (dialog->GetUpgradeFactor() != UpgradeFactor::X1) {
        GameObject* x1 = dialog->GetGameObject().Find("Content/Tabs/x1");
        if (x1 && bot.Tap(*x1)) {
            bot.Wait(0.1);
            return true;
        }
    }
    Button* levelUp = dialog->ButtonLevelUp.Get();
    if (!levelUp || !bot.Tap(levelUp->GetGameObject())) {
        bot.plan = {};
        return false;
    }
    bot.Wait(0.1);
    return true;
}

}  // namespace dv
