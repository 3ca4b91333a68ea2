/*
 * Runs the laboratory as a chain of small steps, one per call, picked from the dialog on top: the
 * skill-point shop, the laboratory, or neither, in which case it heads there through the world
 * map. What to buy is worked out afresh from the savegame each time, so no plan is stored and an
 * interrupted chain picks up where the screen stands. seen_ is shared by both dialogs.
 */
#include "autoplay/moves/Research.h"

#include <array>

#include "autoplay/BotContext.h"
#include "autoplay/ResearchChoice.h"
#include "autoplay/WorldMapTrip.h"
#include "autoplay/moves/CloseDialog.h"
#include "data/DataManager.h"
#include "data/names/MiscParams.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "progression/lab/ResearchLaboratory.h"
#include "progression/lab/SkillPoint.h"
#include "progression/lab/SkillPointDetail.h"
#include "progression/skillshop/DialogSkillShop.h"
#include "progression/skillshop/DialogSkillShopItem.h"
#include "progression/worldmap/WorldMapController.h"
#include "shell/BaseController.h"

namespace dv {
namespace {

SkillTree Tree() {
    DataManager& data = DataManager::Instance();
    return SkillTree(data.Tables().SkillDictionary, data.SavegameData().SkillSaveGame);
}

// Gives the continent whose cash should buy a point, or nothing when no purchase qualifies.
std::optional<int> PointToBuy() {
    const DataManager& data = DataManager::Instance();
    return SkillPointToBuy(data.SavegameData(), data.Tables().MaxSkillPoint);
}

// Something to do in the laboratory now: unlock it, buy a node, or buy a point for cash.
bool Wanted() {
    const SavegameData& save = DataManager::Instance().SavegameData();
    if (!save.UnlockedLaboratory)
        return BaseController::CheckEnoughCash(MISC_PARAMS::PRICE_UNLOCK_LABORATORY, 0);
    // Either reason is enough: a node may be within reach of the points held, or a point may be
    // worth buying first.
    return ChooseResearch(Tree(), save).has_value() || PointToBuy().has_value();
}

// A null or disabled button counts as not tapped, so callers can pass a handle's pointer
// unchecked.
bool TapButton(BotContext& bot, Button* button) {
    return button && button->Interactable() && bot.Tap(button->GetGameObject());
}

}  // namespace

bool Research::Try(BotContext& bot) {
    BaseDialog* top = bot.TopDialog();
    if (auto* shop = dynamic_cast<DialogSkillShop*>(top)) {
        // A dialog other than the last one seen gets its settle pause first. Returning from the
        // shop to the laboratory therefore waits again, as seen_ then holds the shop.
        if (top != seen_.Get()) {
            seen_ = top;
            bot.Wait(CloseDialog::kSettleSeconds);
            return true;
        }
        // Asked again after each purchase, so buying goes on until no continent qualifies; false
        // then leaves the shop to be closed.
        const std::optional<int> continent = PointToBuy();
        if (!continent) return false;
        // Only the row that sells a single point of this continent for ordinary cash will do; the
        // x10 and super cash rows are passed over.
        for (const auto& row : shop->Items())
            if (row && row->ContinentType() == *continent && !row->IsBuyx10() && !row->BuyWithSuperCash() &&
                TapButton(bot, row->ButtonBuy.Get())) {
                log::Info("autoplay event play={:.0f}s skill point of continent {} bought", bot.Now(),
                          *continent);
                bot.Wait(0.3);
                return true;
            }
        return false;
    }
    if (auto* lab = dynamic_cast<ResearchLaboratory*>(top)) {
        if (top != seen_.Get()) {
            seen_ = top;
            bot.Wait(CloseDialog::kSettleSeconds);
            return true;
        }
        const SavegameData& save = DataManager::Instance().SavegameData();
        if (!save.UnlockedLaboratory) {
            if (!Wanted() || !TapButton(bot, lab->ButtonUnlock.Get())) return false;
            log::Info("autoplay event play={:.0f}s laboratory unlocked", bot.Now());
            bot.Wait(0.5);
            return true;
        }
        // Nodes come before points: the shop is visited only when the points held buy no node.
        const std::optional<ResearchPick> pick = ChooseResearch(Tree(), save);
        if (!pick) {
            // The shop sells the points; its row is tapped once it has grown in.
            if (!PointToBuy() || !TapButton(bot, lab->ButtonSkillPoint.Get())) return false;
            bot.Wait(0.3);
            return true;
        }
        // Tab, node and upgrade button are tapped in that order on separate calls. Path and
        // selection are read back from the laboratory each time, so a tap that did not take effect
        // is repeated.
        if (lab->Path() != pick->path) {
            const std::array<Button*, 3> tabs{lab->Tab0.Get(), lab->Tab1.Get(), lab->Tab2.Get()};
            // The path is used directly as the index into the three tabs, so it must be 0, 1 or 2.
            if (!TapButton(bot, tabs[static_cast<size_t>(pick->path)])) return false;
            bot.Wait(0.3);
            return true;
        }
        if (lab->Selected() != pick->id) {
            SkillPoint* node = lab->Node(pick->id);
            if (!node || !bot.Tap(node->GetGameObject())) return false;
            // The detail panel has to finish sliding in before its upgrade button is tapped; the
            // extra 0.1 s is a margin.
            bot.Wait(SkillPointDetail::kSlideSeconds + 0.1);
            return true;
        }
        if (!lab->Detail || !TapButton(bot, lab->Detail->ButtonUpgrade.Get())) return false;
        log::Info("autoplay event play={:.0f}s research {} bought ({:.3g} income per point)", bot.Now(),
                  pick->id, pick->incomePerPoint);
        bot.Wait(0.3);
        return true;
    }
    // Some other dialog on top blocks the way, and without anything to do the trip is not started.
    if (top || !Wanted()) return false;
    if (auto* map = world_map_trip::OpenMap(bot)) {
        if (!map->ButtonResearchLab || !bot.Tap(map->ButtonResearchLab->GetGameObject())) return false;
        bot.Wait(0.5);
        return true;
    }
    return world_map_trip::GoToMap(bot);
}

}  // namespace dv
