/*
 * Picks the best purchase, checks the cash and any rock being saved for, then goes to the matching
 * button. A new shaft is bought right there, while a level only opens the upgrade dialog. For that
 * it leaves a plan and a time in the bot context, which LevelUpInDialog picks up.
 */
#include "autoplay/moves/BuyBestUpgrade.h"

#include "autoplay/BotContext.h"
#include "autoplay/MineView.h"
#include "autoplay/moves/BreakRock.h"
#include "engine/Log.h"
#include "mine/MineController.h"

namespace dv {

bool BuyBestUpgrade::Try(BotContext& bot) {
    MineController* mine = bot.Mine();
    if (!mine || bot.TopDialog()) return false;
    const Purchase best = ChoosePurchase(mine->Model(), mine_view::Offer(*mine));
    if (best.kind == Purchase::Kind::None || bot.Cash() < best.price) return false;
    // Passing here keeps the cash growing for the rock while other moves may still act.
    if (const auto* rock = BreakRock::UnpaidRock(bot);
        rock && BreakRock::SaveFor(*rock, *mine, best, bot.Cash()))
        return false;
    if (best.kind == Purchase::Kind::NewShaft) {
        GameObject* button = mine_view::NewShaftButton(*mine);
        if (!button) return false;
        const bool onScreen = bot.GetScreen().TapPoint(*button).has_value();
        if (!bot.Reach(*button)) return false;
        if (onScreen) log::Info("autoplay event play={:.0f}s shaft {} bought", bot.Now(), best.tier);
        bot.Wait(0.3);
        return true;
    }
    GameObject* badge = mine_view::Badge(*mine, best);
    if (!badge) return false;
    const bool onScreen = bot.GetScreen().TapPoint(*badge).has_value();
    if (!bot.Reach(*badge)) return false;
    if (!onScreen) return true;  // the camera is on its way
    log::Info("autoplay event play={:.0f}s dialog upgrade opens", bot.Now());
    // Written only after a tap on a badge already in view; LevelUpInDialog ignores the dialog
    // without a plan and times the settling from dialogAskedAt.
    bot.plan = best;
    bot.dialogAskedAt = bot.Now();
    bot.Wait(0.3);
    return true;
}

}  // namespace dv
