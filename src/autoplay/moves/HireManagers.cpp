/*
 * Finds the empty manager slots of the mine, keeps those worth their price now and taps the
 * cheapest, which opens its dialog. Price and WorthIt are public and static, so the same rule can
 * be applied outside Try. The hire itself is not made here.
 */
#include "autoplay/moves/HireManagers.h"

#include <vector>

#include "autoplay/BotContext.h"
#include "autoplay/MineRates.h"
#include "autoplay/MineView.h"
#include "data/DataManager.h"
#include "data/MineSavegame.h"
#include "engine/GameObject.h"
#include "mine/MineController.h"
#include "mine/managers/BaseManagerController.h"
#include "model/ManagerHirePrice.h"
#include "progression/SkillController.h"
#include "shell/GameController.h"

namespace dv {
namespace {

std::vector<BaseManagerController*> EmptySlots(const MineController& mine) {
    std::vector<BaseManagerController*> slots;
    // The ground's slots are searched from its parent object, which may be null; the loop skips it
    // then.
    GameObject* stations[] = {&mine.Column().GetGameObject(), &mine.Elevator().GetGameObject(),
                              mine.Ground().GetGameObject().Parent()};
    for (GameObject* station : stations)
        if (station)
            for (BaseManagerController* slot : station->GetComponentsInChildren<BaseManagerController>())
                if (slot->IsEmpty() && slot->IsShown()) slots.push_back(slot);
    return slots;
}

int HiresSoFar(ManagerArea area) {
    const MineSavegame& record = DataManager::Instance().CurrentMineSavegame();
    switch (area) {
        case ManagerArea::Corridor:
            return record.CorridorManagerOrder;
        case ManagerArea::Elevator:
            return record.ElevatorManagerOrder;
        case ManagerArea::Ground:
            return record.GroundManagerOrder;
        default:
            return 0;
    }
}

}  // namespace

// The price depends on the station kind, the hires of that kind recorded for the current mine and
// the laboratory's cut, so empty slots of one kind cost the same. Without a skill controller the
// cut is 0.
double HireManagers::Price(const MineController&, const BaseManagerController& slot) {
    const ManagerArea area = slot.GetManagerArea();
    const GameController* game = GameController::Instance();
    const double labCut = game && game->SkillController ? game->SkillController->ManagerCostBoost : 0;
    return CalculateManagerCost(area, HiresSoFar(area), labCut);
}

bool HireManagers::WorthIt(const MineController& mine, const BaseManagerController& slot, double cash) {
    const double price = Price(mine, slot);
    // Written as !(price > 0) so that a NaN price is refused along with zero and negative ones.
    if (!(price > 0) || cash < price) return false;
    const bool first = slot.GetManagerArea() == ManagerArea::Corridor && slot.Tier() == 1;
    const double income = MineRates::Of(mine.Model(), mine_view::Offer(mine).shafts).Income();
    // At an income of 50 a second the limit is 60 * 50 = 3000. At no income the limit is 0, which
    // no positive price meets, so the first shaft's manager is exempt and needs only the cash.
    return first || price <= kAffordableSeconds * income;
}

bool HireManagers::Try(BotContext& bot) {
    MineController* mine = bot.Mine();
    if (!mine || bot.TopDialog()) return false;
    BaseManagerController* cheapest = nullptr;
    // The strict comparison keeps the earlier slot on a tie, in the order shafts, elevator,
    // ground.
    for (BaseManagerController* slot : EmptySlots(*mine))
        if (WorthIt(*mine, *slot, bot.Cash()) && (!cheapest || Price(*mine, *slot) < Price(*mine, *cheapest)))
            cheapest = slot;
    if (!cheapest || !bot.Reach(cheapest->GetGameObject())) return false;
    // Marks when the dialog was asked for; LevelUpInDialog measures its settle time from the same
    // field.
    bot.dialogAskedAt = bot.Now();
    bot.Wait(0.3);
    return true;
}

}  // namespace dv
