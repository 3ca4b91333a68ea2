/*
 * Takes the rock on show through paying, waiting and breaking, with the lock's own state deciding
 * which button is pressed. Nothing about the stage is remembered here except when the last advert
 * was pressed. UnpaidRock and SaveFor let other code hold back purchases while cash for the rock
 * is being saved.
 */
#include "autoplay/moves/BreakRock.h"

#include "autoplay/BotContext.h"
#include "autoplay/MineRates.h"
#include "autoplay/MineView.h"
#include "autoplay/PurchaseChoice.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "mine/MineController.h"
#include "mine/rocks/MileStoneLockController.h"

namespace dv {
namespace {

MileStoneLockController* ShownLock(BotContext& bot) {
    auto* lock = bot.GetWorld().FindLive<MileStoneLockController>();
    return lock && lock->GetGameObject().ActiveInHierarchy() ? lock : nullptr;
}

// A press on one of the lock's buttons; `what` names it in the log once the tap is made.
bool Press(BotContext& bot, Button* button, const char* what) {
    if (!button || !button->Interactable()) return false;
    // Asked before Reach, because a true from Reach alone is not taken as a press: only a button
    // that could already be tapped is logged.
    const bool onScreen = bot.GetScreen().TapPoint(button->GetGameObject()).has_value();
    if (!bot.Reach(button->GetGameObject())) return false;
    if (onScreen) log::Info("autoplay event play={:.0f}s rock {}", bot.Now(), what);
    bot.Wait(0.3);
    return true;
}

}  // namespace

MileStoneLockController* BreakRock::UnpaidRock(BotContext& bot) {
    MileStoneLockController* lock = ShownLock(bot);
    return lock && lock->State() == UnlockState::Init ? lock : nullptr;
}

bool BreakRock::SaveFor(const MileStoneLockController& rock, MineController& mine, const Purchase& best,
                        double cash) {
    const double income = MineRates::Of(mine.Model(), mine_view::Offer(mine).shafts).Income();
    // Without income the time to save has no meaning, so the rock does not hold up other
    // purchases.
    if (!(income > 0)) return false;
    const double saving = (rock.Price() - cash) / income;
    // At price 5000, cash 2000 and income 2, saving takes 1500 seconds, over the 900 limit; the
    // rock still wins against an upgrade of price 4000 and gain 2, which needs 2000 to pay back.
    // Cash above the price makes the time negative, which passes too.
    return saving <= kSavingSeconds || best.kind == Purchase::Kind::None || saving <= best.price / best.gain;
}

bool BreakRock::Try(BotContext& bot) {
    if (!bot.Mine() || bot.TopDialog()) return false;
    MileStoneLockController* lock = ShownLock(bot);
    if (!lock) return false;
    switch (lock->State()) {
        case UnlockState::Init:
            return bot.Cash() >= lock->Price() && Press(bot, lock->ButtonBreak.Get(), "paid");
        case UnlockState::WatingForUnlock:
            if (bot.Now() - lastAdvert_ < kAdvertEverySeconds || !lock->WaitGroup ||
                !lock->WaitGroup->ActiveInHierarchy() || !Press(bot, lock->ButtonWatchAd.Get(), "advert"))
                return false;
            lastAdvert_ = bot.Now();
            return true;
        case UnlockState::UnlockFinished:
            // ButtonBreak both pays and breaks, so this press costs nothing only because the state
            // has moved on from Init.
            return Press(bot, lock->ButtonBreak.Get(), "broken");
    }
    return false;
}

}  // namespace dv
