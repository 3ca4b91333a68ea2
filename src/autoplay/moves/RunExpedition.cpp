#include "autoplay/moves/RunExpedition.h"

#include "autoplay/BotContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "mine/menu/TopMenuController.h"
#include "progression/expeditions/DialogExpeditionBoost.h"
#include "progression/expeditions/Expedition.h"
#include "progression/expeditions/ExpeditionComponent.h"
#include "progression/expeditions/ExpeditionController.h"
#include "progression/expeditions/ExpeditionDetail.h"
#include "progression/worldmap/WorldMapController.h"

namespace dv {
namespace {

bool Shown(const Handle<Button>& button) {
    return button && button->GetGameObject().ActiveInHierarchy();
}

// The running expedition may be boosted now (free, or for an advert).
bool BoostDue() {
    const ExpeditionController* expeditions = ExpeditionController::Current();
    return expeditions && expeditions->GetExpeditionState() == ExpeditionState::InProgress &&
           ExpeditionController::ExpeditionBoostAvailable();
}

}  // namespace

bool RunExpedition::Try(BotContext& bot) {
    BaseDialog* top = bot.TopDialog();
    auto* main = dynamic_cast<Expedition*>(top);
    auto* offer = dynamic_cast<ExpeditionDetail*>(top);
    auto* boost = dynamic_cast<DialogExpeditionBoost*>(top);
    if (!main && !offer && !boost) return top ? false : Open(bot);
    if (bot.SettleOn(top, seen_)) return true;
    Button* tap = nullptr;
    const char* what = "";
    if (boost) {
        // The advert takes an hour off, the free button half as much; both wait out the same cooldown.
        tap = Shown(boost->ButtonBoostAd) && boost->ButtonBoostAd->Interactable() ? boost->ButtonBoostAd.Get()
              : Shown(boost->ButtonBoost)                                         ? boost->ButtonBoost.Get()
                                                                                  : nullptr;
        what = "boosted";
    } else if (offer) {
        ExpeditionComponent* best = nullptr;
        for (ExpeditionComponent* card : offer->Cards()) {
            const auto& e = card->Data();
            if (!best || e.Rarity > best->Data().Rarity ||
                (e.Rarity == best->Data().Rarity && e.ItemID.size() > best->Data().ItemID.size()))
                best = card;
        }
        tap = best && Shown(best->ButtonStart) ? best->ButtonStart.Get() : nullptr;
        what = "started";
        // Four or five offers are longer than the list: the best is scrolled to, a few drags at most,
        // and else the first one in reach is taken, so the bot never comes back to the same list.
        if (tap && !bot.GetScreen().TapPoint(tap->GetGameObject())) {
            auto* list = offer->GetGameObject().GetComponentInChildren<ScrollRect>();
            if (scrolls_ < kMostScrolls && list &&
                bot.ScrollToward(list->GetGameObject(), tap->GetGameObject())) {
                ++scrolls_;
                return true;
            }
            tap = nullptr;
            for (ExpeditionComponent* card : offer->Cards())
                if (!tap && Shown(card->ButtonStart) &&
                    bot.GetScreen().TapPoint(card->ButtonStart->GetGameObject()))
                    tap = card->ButtonStart.Get();
        }
    } else if (ExpeditionComponent* card = main->Card(); card && Shown(card->ButtonComplete)) {
        tap = card->ButtonComplete.Get();
        what = "collected";
    } else if (card && BoostDue() && Shown(card->ButtonBoost)) {
        tap = card->ButtonBoost.Get();
        what = "to boost";
    } else if (main->ButtonSelect && main->SelectGroup && main->SelectGroup->ActiveSelf()) {
        tap = main->ButtonSelect.Get();
        what = "to choose";
    }
    // Nothing to do here (one is under way): the dialog is closed like any other.
    if (!tap || !bot.Tap(tap->GetGameObject())) return false;
    log::Info("autoplay event play={:.0f}s expedition {}", bot.Now(), what);
    seen_ = nullptr;
    scrolls_ = 0;
    bot.Wait(0.5);
    return true;
}

bool RunExpedition::Open(BotContext& bot) {
    // The world map's button opens the dialog at any time; the mine's only while none runs.
    if (auto* map = bot.GetWorld().FindLive<WorldMapController>()) {
        if (!BoostDue() || !map->ButtonExpedition || !bot.TapAnywhere(map->ButtonExpedition->GetGameObject()))
            return false;
        bot.Wait(0.5);
        return true;
    }
    if (bot.Now() - askedAt_ < kAskEverySeconds) return false;
    if (bot.TapMenuButton("ButtonExpedition")) {
        askedAt_ = bot.Now();
        return true;
    }
    if (!BoostDue() || !bot.Mine() || bot.Now() - boostAskedAt_ < kBoostEverySeconds) return false;
    auto* menu = bot.GetWorld().FindLive<TopMenuController>();
    GameObject* button = menu ? menu->ButtonObject(TopMenuController::Button::Worldmap) : nullptr;
    if (!button || !button->ActiveInHierarchy() || !bot.Tap(*button)) return false;
    askedAt_ = boostAskedAt_ = bot.Now();
    log::Info("autoplay event play={:.0f}s expedition boost: to the map", bot.Now());
    bot.Wait(0.5);
    return true;
}

}  // namespace dv
