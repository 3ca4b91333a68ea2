#include "autoplay/moves/RunExpedition.h"

#include "autoplay/BotContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "progression/expeditions/Expedition.h"
#include "progression/expeditions/ExpeditionComponent.h"
#include "progression/expeditions/ExpeditionDetail.h"

namespace dv {
namespace {

bool Shown(const Handle<Button>& button) {
    return button && button->GetGameObject().ActiveInHierarchy();
}

}  // namespace

bool RunExpedition::Try(BotContext& bot) {
    BaseDialog* top = bot.TopDialog();
    auto* main = dynamic_cast<Expedition*>(top);
    auto* offer = dynamic_cast<ExpeditionDetail*>(top);
    if (!main && !offer) {
        if (bot.Now() - askedAt_ < kAskEverySeconds || !bot.TapMenuButton("ButtonExpedition")) return false;
        askedAt_ = bot.Now();
        return true;
    }
    if (bot.SettleOn(top, seen_)) return true;
    Button* tap = nullptr;
    const char* what = "";
    if (offer) {
        ExpeditionComponent* best = nullptr;
        for (ExpeditionComponent* card : offer->Cards()) {
            const auto& e = card->Data();
            if (!best || e.Rarity > best->Data().Rarity ||
                (e.Rarity == best->Data().Rarity && e.ItemID.size() > best->Data().ItemID.size()))
                best = card;
        }
        tap = best && Shown(best->ButtonStart) ? best->ButtonStart.Get() : nullptr;
        what = "started";
    } else if (ExpeditionComponent* card = main->Card(); card && Shown(card->ButtonComplete)) {
        tap = card->ButtonComplete.Get();
        what = "collected";
    } else if (main->ButtonSelect && main->SelectGroup && main->SelectGroup->ActiveSelf()) {
        tap = main->ButtonSelect.Get();
        what = "to choose";
    }
    // Nothing to do here (one is under way): the dialog is closed like any other.
    if (!tap || !bot.Tap(tap->GetGameObject())) return false;
    log::Info("autoplay event play={:.0f}s expedition {}", bot.Now(), what);
    seen_ = nullptr;
    bot.Wait(0.5);
    return true;
}

}  // namespace dv
