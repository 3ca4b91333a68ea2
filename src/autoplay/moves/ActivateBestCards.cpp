/*
 * Brings better worker cards into play, one tap per call, by way of the elevator's upgrade dialog
 * and the workshop. Which step comes next is read from the dialog on top, so the walk picks up
 * wherever the screen stands. Only goingToWorkshop_ is carried between the steps, to tell an
 * upgrade dialog opened for this trip from others. Inside the workshop the station to improve is
 * worked out afresh on each call, until none is left.
 */
#include "autoplay/moves/ActivateBestCards.h"

#include "autoplay/BotContext.h"
#include "autoplay/MineView.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "mine/MineController.h"
#include "mine/upgrades/DialogUpgrade.h"
#include "progression/workshop/CardWorth.h"
#include "progression/workshop/WorkShop.h"
#include "progression/workshop/WorkerCard.h"
#include "progression/workshop/WorkerDetail.h"

namespace dv {

namespace {

// The positions here are compared with the workshop's BoardIndex, so they must follow the order of
// its pages. Stations are also improved in this order.
constexpr ManagerArea kBoards[] = {ManagerArea::Corridor, ManagerArea::Ground, ManagerArea::Elevator};

double Worth(int id) {
    return CardWorth(id, DataManager::Instance().SavegameData().CurrentContinent());
}

// A station whose best card is not the one at work, or None.
ManagerArea StationToImprove() {
    const SavegameData& save = DataManager::Instance().SavegameData();
    for (ManagerArea area : kBoards) {
        const int best = ActivateBestCards::BestCard(area);
        // The worth must be strictly higher: of two equally good cards the one at work stays, or
        // the bot would swap them for no gain.
        if (best >= 0 && best != save.CurrentActiveWorkerCard(area) &&
            Worth(best) > Worth(save.CurrentActiveWorkerCard(area)))
            return area;
    }
    return ManagerArea::None;
}

int BoardOf(ManagerArea area) {
    for (int i = 0; i < 3; ++i)
        if (kBoards[i] == area) return i;
    return 0;
}

}  // namespace

int ActivateBestCards::BestCard(ManagerArea area) {
    int best = -1;
    // Ownership is not tested in this loop; a card is left out only when CardWorth gives it no
    // more than 0. If that holds for the whole area, the answer stays -1.
    double bestWorth = 0;
    for (const auto& row : DataManager::Instance().Tables().CollectiblesEntity.Params) {
        if (row.CollectibleType != static_cast<int>(area)) continue;
        const double worth = Worth(row.CollectibleID);
        if (worth > bestWorth) {
            best = row.CollectibleID;
            bestWorth = worth;
        }
    }
    return best;
}

bool ActivateBestCards::Try(BotContext& bot) {
    if (auto* workshop = dynamic_cast<WorkShop*>(bot.TopDialog())) {
        goingToWorkshop_ = false;
        const ManagerArea area = StationToImprove();
        WorkerDetail* detail = workshop->WorkerDetail.Get();
        if (area == ManagerArea::None) {
            // Nothing to change: the panel is put away, then the dialog closed.
            if (!workshop->DetailShown() || !workshop->DetailShade ||
                !bot.Tap(workshop->DetailShade->GetGameObject()))
                return false;
            bot.Wait(0.5);
            return true;
        }
        const int best = BestCard(area);
        if (detail && workshop->DetailShown()) {
            // The panel may show another card than the best one, so the id is compared before the
            // button is pressed. Otherwise the shade is tapped to put the panel away, and a later
            // call goes on to the right card.
            if (detail->CurrentWorkerCard && detail->CurrentWorkerCard->id == best && detail->buttonActive &&
                bot.Tap(detail->buttonActive->GetGameObject())) {
                log::Info("autoplay event play={:.0f}s worker card {} at work", bot.Now(), best);
                bot.Wait(0.3);
                return true;
            }
            if (workshop->DetailShade && bot.Tap(workshop->DetailShade->GetGameObject())) {
                bot.Wait(0.5);
                return true;
            }
            return false;
        }
        const int board = BoardOf(area);
        // Pages one board at a time: from board 0 to the elevator's board 2 takes two calls, and a
        // third taps the card itself.
        Button* page = board > workshop->BoardIndex()   ? workshop->buttonNext.Get()
                       : board < workshop->BoardIndex() ? workshop->buttonBack.Get()
                                                        : nullptr;
        GameObject* target = page ? &page->GetGameObject() : nullptr;
        if (!target)
            if (WorkerCard* card = workshop->Card(best)) target = &card->GetGameObject();
        if (!target || !bot.Tap(*target)) return false;
        bot.Wait(0.5);
        return true;
    }
    if (auto* upgrade = dynamic_cast<DialogUpgrade*>(bot.TopDialog()); upgrade && goingToWorkshop_) {
        // Cleared before the tap, so a missing card or a failed tap ends the trip instead of
        // holding on to this dialog.
        goingToWorkshop_ = false;
        if (!upgrade->WorkerCard || !bot.Tap(upgrade->WorkerCard->GetGameObject())) return false;
        bot.Wait(0.5);
        return true;
    }
    MineController* mine = bot.Mine();
    if (!mine || bot.TopDialog() || bot.Now() - lookedAt_ < kLookEverySeconds) return false;
    // The time is noted before the checks, so a look that finds nothing, or a badge that cannot be
    // reached, also waits a minute for the next one.
    lookedAt_ = bot.Now();
    if (!DataManager::Instance().SavegameData().UnlockedWorkshop || StationToImprove() == ManagerArea::None)
        return false;
    GameObject* badge = mine_view::Badge(*mine, Purchase{Purchase::Kind::Elevator});
    if (!badge || !bot.Reach(*badge)) return false;
    goingToWorkshop_ = true;
    bot.Wait(0.5);
    return true;
}

}  // namespace dv
