/*
 * Finishes what HireManagers began: that move opens the manager dialog and stamps the time, and
 * this one waits out the animation, checks the price again and taps the hire button. Each refusal
 * returns false, leaving the dialog to other moves.
 */
#include "autoplay/moves/HireInManagerDialog.h"

#include "autoplay/BotContext.h"
#include "autoplay/MineRates.h"
#include "autoplay/MineView.h"
#include "autoplay/moves/CloseDialog.h"
#include "autoplay/moves/HireManagers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "mine/MineController.h"
#include "mine/managers/DialogManager.h"

namespace dv {

bool HireInManagerDialog::Try(BotContext& bot) {
    MineController* mine = bot.Mine();
    auto* dialog = dynamic_cast<DialogManager*>(bot.TopDialog());
    if (!mine || !dialog) return false;
    // Waits only for the rest of the settling time: 0.3 s after the request, 0.4 s remain.
    if (bot.Now() - bot.dialogAskedAt < CloseDialog::kSettleSeconds) {
        bot.Wait(CloseDialog::kSettleSeconds - (bot.Now() - bot.dialogAskedAt));
        return true;
    }
    if (dialog->CurrentAssignManagerItem()) return false;  // the station has its manager
    const double price = dialog->CalculateManagerCost();
    const bool first =
        dialog->GetManagerArea() == ManagerArea::Corridor && dialog->CurrentCorridorTier() == 1;
    const double income = MineRates::Of(mine->Model(), mine_view::Offer(*mine).shafts).Income();
    // Must agree with HireManagers::WorthIt. If this test were stricter, the bot would keep
    // opening the dialog and leaving it without a hire.
    if (bot.Cash() < price || (!first && price > HireManagers::kAffordableSeconds * income)) return false;
    Button* hire = dialog->ButtonHireManager.Get();
    if (!hire || !hire->Interactable() || !bot.Tap(hire->GetGameObject())) return false;
    log::Info("autoplay event play={:.0f}s manager hired", bot.Now());
    bot.Wait(0.5);
    return true;
}

}  // namespace dv
