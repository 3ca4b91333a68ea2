/*
 * Turns the saved boost end times into income factors and remaining times, and writes back advert
 * extensions and banked idle extras. The savegame holds the state, as the component has no fields
 * of its own, and the arithmetic sits in functions that take the time as an argument. Awake hooks
 * the advert grant into the central game object and OnDestroy unhooks it. Update and
 * NextFrameNeeded work as a pair: one banks ended boosts, the other asks for a frame when the next
 * one ends.
 */
#include "mine/boosts/BoostController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "mine/idle/IdleBoostBank.h"
#include "progression/SkillController.h"
#include "services/GameServices.h"
#include "shell/GameComponents.h"
#include "shell/GameController.h"

namespace dv {

namespace {

Ticks Now() {
    return GameServices::Current().clock.NowTicks();
}

// Null while there is no game controller or it has no skill controller; callers then fall back to
// a default.
const SkillController* Laboratory() {
    GameController* game = BaseController::GetGameController();
    return game ? game->SkillController.Get() : nullptr;
}

// Null for a negative order or one past the saved mines, so callers must test it. The pointer
// leads into the savegame itself, so writes through it change the save.
MineSavegame* MineRecord(int mineOrder) {
    auto& mines = DataManager::Instance().SavegameData().Mines;
    if (mineOrder < 0 || static_cast<size_t>(mineOrder) >= mines.size()) return nullptr;
    return &mines[static_cast<size_t>(mineOrder)];
}

}  // namespace

BoostFactors BoostController::Factors() const {
    DataManager& data = DataManager::Instance();
    SavegameData& save = data.SavegameData();
    const MineSavegame* mine = MineRecord(save.CurrentMine);
    // With no record for the current mine, 0 is passed as the advert's end time; the item boosts
    // and the permanent doubling are still evaluated.
    return EvaluateBoosts(Now(), mine ? mine->MineBoostx2EndTime : 0, AdCurrentx2BoostFactor(),
                          save.BoostMultipleEndTime, save.IAPCheckHavePurchaseIncomeX2());
}

std::vector<BoostController::ItemRemain> BoostController::BoostItemRemainTime() const {
    const Ticks now = Now();
    std::vector<ItemRemain> running;
    // Ended items may still be listed until the next banking, so they are filtered out here; one
    // ending exactly now counts as over.
    for (const auto& [multiple, end] : DataManager::Instance().SavegameData().BoostMultipleEndTime)
        if (end > now) running.push_back({multiple, end - now});
    std::sort(running.begin(), running.end(),
              [](const ItemRemain& a, const ItemRemain& b) { return a.multiple < b.multiple; });
    return running;
}

double BoostController::AdCurrentx2BoostFactor() {
    const SkillController* lab = Laboratory();
    // Without a laboratory, a default-constructed one supplies the factor, which keeps the base
    // value defined in one place.
    return lab ? lab->AdCurrentx2BoostFactor() : SkillController{}.AdCurrentx2BoostFactor();
}

double BoostController::AdBoostx2SingleDuration() {
    const SkillController* lab = Laboratory();
    return AdBoostSingleSeconds(lab ? lab->AdSingleBoostx2Duration : 0);
}

double BoostController::AdBoostx2MaxDuration() {
    const SkillController* lab = Laboratory();
    return AdBoostMaxSeconds(lab ? lab->AdMaxBoostx2Duration : 0);
}

void BoostController::MineAdBoostx2(int mineOrder) {
    MineSavegame* mine = MineRecord(mineOrder);
    if (!mine) return;
    // Start and end are replaced together, because the extension is computed from the saved pair
    // as a whole.
    const AdBoostSpan next = ExtendAdBoost({mine->MineBoostx2StartTime, mine->MineBoostx2EndTime}, Now(),
                                           AdBoostx2SingleDuration(), AdBoostx2MaxDuration());
    mine->MineBoostx2StartTime = next.start;
    mine->MineBoostx2EndTime = next.end;
}

double BoostController::RunningIdleBoostExtra(int mineOrder) const {
    const MineSavegame* mine = MineRecord(mineOrder);
    if (!mine) return 0;
    return IdleBoostExtra(SavedIdleBoostPeriod(*mine, DataManager::Instance().SavegameData(), Now()));
}

void BoostController::Awake() {
    if (GameController* game = GetGameController())
        game->MineAdBoostx2 = [self = Handle<BoostController>(this)](int mineOrder) {
            if (self) self->MineAdBoostx2(mineOrder);
        };
}

void BoostController::OnDestroy() {
    if (GameController* game = GetGameController()) game->MineAdBoostx2 = nullptr;
}

// Banking needs the savegame, so nothing happens until the data manager exists.
void BoostController::Update() {
    if (!DataManager::Exists()) return;
    BankEndedBoosts(DataManager::Instance().SavegameData(), Now());
}

double BoostController::NextFrameNeeded(double) {
    if (!DataManager::Exists()) return kNoFrameNeeded;
    const std::optional<Ticks> end = NextBoostEnd(DataManager::Instance().SavegameData());
    // Boost ends are saved as wall time while frames are scheduled in game time, hence the
    // conversion. With no end pending, no frame is asked for.
    return end ? GameServices::Current().clock.TimeAtWall(*end) : kNoFrameNeeded;
}

DV_REGISTER_COMPONENT(BoostController);
DV_GAME_COMPONENT(BoostController);

}  // namespace dv
