/*
 * Opens the item shop from the menu at intervals, has ChooseShopItem pick one item, and taps that
 * row's use or buy button and then the purchase confirmation. The work is spread over several Try
 * calls, with inShop_ and buying_ carrying the progress between them. A shop or confirmation found
 * while its flag is down is left alone.
 */
#include "autoplay/moves/ShopForBoost.h"

#include "autoplay/BotContext.h"
#include "autoplay/MineRates.h"
#include "autoplay/ShopChoice.h"
#include "data/DataManager.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "mine/MineController.h"
#include "progression/shops/DialogShop.h"
#include "progression/shops/DialogShopItem.h"
#include "services/GameServices.h"
#include "shell/BaseController.h"
#include "shell/DialogConfirmPurchase.h"

namespace dv {
namespace {

// An entry in the map is not enough: its end must lie after now, and one ending exactly now counts
// as over.
bool ItemBoostRunning() {
    const Ticks now = GameServices::Current().clock.NowTicks();
    for (const auto& [multiple, end] : DataManager::Instance().SavegameData().BoostMultipleEndTime)
        if (end > now) return true;
    return false;
}

// Needs a mine on screen, which Try checks first. Try passes an empty `reachable` before the shop
// is open, when there are no rows to ask, and a row check once it is.
std::optional<ShopChoice> Choose(BotContext& bot, std::function<bool(int)> reachable) {
    const DataManager& data = DataManager::Instance();
    const int shafts = bot.Mine()->Column().NumberActiveCorridor();
    ShopSituation now;
    now.superCash = data.SuperCash();
    now.itemBoostRunning = ItemBoostRunning();
    now.income = shafts > 0 ? MineRates::Of(bot.Mine()->Model(), shafts).Income() : 0;
    now.instantCash = [](double seconds) { return BaseController::CashFromInstantTime(seconds); };
    now.reachable = std::move(reachable);
    return ChooseShopItem(data.Tables(), data.SavegameData().Inventory, now);
}

}  // namespace

bool ShopForBoost::Try(BotContext& bot) {
    BaseDialog* top = bot.TopDialog();
    auto* confirm = dynamic_cast<DialogConfirmPurchase*>(top);
    auto* shop = dynamic_cast<DialogShop*>(top);
    if ((confirm && buying_) || (shop && inShop_)) {
        if (bot.SettleOn(top, seen_)) return true;
        if (confirm) {
            // Lowered before the tap, so the confirmation gets one attempt: if the tap fails, the
            // next call no longer claims the dialog.
            buying_ = false;
            if (!confirm->ButtonConfirm || !bot.Tap(confirm->ButtonConfirm->GetGameObject())) return false;
            log::Info("autoplay event play={:.0f}s shop item bought", bot.Now());
            bot.Wait(0.5);
            return true;
        }
        if (!bot.Mine()) return Leave();
        // Every row shown counts, those below the fold too: the list is scrolled to them.
        const auto shown = [shop](int id) {
            DialogShopItem* row = shop->Row(id);
            return row && row->GetGameObject().ActiveSelf();
        };
        const std::optional<ShopChoice> choice = Choose(bot, shown);
        if (!choice) return Leave();
        DialogShopItem* row = shop->Row(choice->itemId);
        Button* button = choice->owned ? row->ButtonUse.Get() : row->ButtonBuy.Get();
        if (!button) return Leave();
        // A tap that does not land is answered with a drag toward the button, and a later call
        // taps again. After four drags the next failed tap leaves the shop.
        if (!bot.Tap(button->GetGameObject())) {
            auto* list = shop->GetGameObject().GetComponentInChildren<ScrollRect>();
            if (scrolls_ >= kMostScrolls || !list ||
                !bot.ScrollToward(list->GetGameObject(), button->GetGameObject()))
                return Leave();
            ++scrolls_;
            return true;
        }
        inShop_ = false;
        // An owned item is used straight from its row; only a purchase has a confirmation to wait
        // for.
        buying_ = !choice->owned;
        log::Info("autoplay event play={:.0f}s shop item {} {}{}", bot.Now(), choice->itemId,
                  choice->owned ? "used" : "chosen", scrolls_ > 0 ? " below the fold" : "");
        bot.Wait(0.5);
        return true;
    }
    if (top || !bot.Mine() || bot.Now() - askedAt_ < kAskEverySeconds) return false;
    // Stamped before choosing, so a look that finds nothing worth taking also waits out the full
    // interval.
    askedAt_ = bot.Now();
    if (!Choose(bot, {}) || !bot.TapMenuButton("ButtonShop")) return false;
    inShop_ = true;
    scrolls_ = 0;
    return true;
}

bool ShopForBoost::Leave() {
    // The shop is closed like any other dialog.
    inShop_ = false;
    return false;
}

}  // namespace dv
