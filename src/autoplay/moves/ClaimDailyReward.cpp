/*
 * Claims the daily reward over several calls. In the mine with no dialog up, it taps the menu's
 * reward button; once the reward dialog is on top, one call waits for it to settle and a later one
 * taps collect. A false return means nothing was tapped or waited for.
 */
#include "autoplay/moves/ClaimDailyReward.h"

#include "autoplay/BotContext.h"
#include "autoplay/moves/CloseDialog.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "mine/menu/TopMenuController.h"
#include "progression/daily/DialogDailyReward.h"
#include "shell/BaseController.h"

namespace dv {

bool ClaimDailyReward::Try(BotContext& bot) {
    BaseDialog* top = bot.TopDialog();
    if (auto* daily = dynamic_cast<DialogDailyReward*>(top)) {
        // seen_ holds the dialog already waited for, so the 0.7 s settle pause comes once per
        // dialog and the next call goes on to the button.
        if (top != seen_.Get()) {
            seen_ = top;
            bot.Wait(CloseDialog::kSettleSeconds);
            return true;
        }
        Button* collect = daily->ButtonCollect.Get();
        if (!collect || !collect->Interactable() || !bot.Tap(collect->GetGameObject())) return false;
        log::Info("autoplay event play={:.0f}s daily reward {} claimed", bot.Now(),
                  DataManager::Instance().SavegameData().DailyRewardCycleCount);
        bot.Wait(0.5);
        return true;
    }
    if (top || !bot.Mine() || !BaseController::DailyRewardAvailable()) return false;
    auto* menu = bot.GetWorld().FindLive<TopMenuController>();
    GameObject* button = menu ? menu->ButtonObject(TopMenuController::Button::DailyReward) : nullptr;
    if (!button || !button->ActiveInHierarchy() || !bot.Tap(*button)) return false;
    bot.Wait(0.5);
    return true;
}

}  // namespace dv
