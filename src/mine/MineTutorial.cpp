/*
 * Decides when a tutorial step starts and what its arrow points at. Each entry point hands a
 * target and a pointer preset to Tutorial::Create; those with conditions first check the savegame,
 * the station models or the cash, and leave without a step when the moment is wrong or the target
 * is absent. Nothing is remembered here between calls: the one link is the answer of
 * UpgradeDialogShown, which comes back as the argument of UpgradeDialogClosed.
 */
#include "mine/MineTutorial.h"

#include <variant>

#include "data/DataManager.h"
#include "data/MineSavegame.h"
#include "data/names/MiscParams.h"
#include "engine/GameObject.h"
#include "mine/MineController.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/stations/CorridorWorkerController.h"
#include "mine/stations/ElevatorWorkerController.h"
#include "mine/stations/GroundWorkerController.h"
#include "mine/upgrades/UpgradeStation.h"
#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"
#include "shell/Tutorial.h"

namespace dv::MineTutorial {

namespace {

// Arrows stand above their targets' middles (a digger's or a transporter's is at its feet);
// the light sits on the body.
constexpr TutorialPointer kBuyButton{false, 1.15f, true, 0.45f, {0, 0}};
constexpr TutorialPointer kWorker{false, 2.35f, true, 0.4f, {0, 0.75f}};
constexpr TutorialPointer kCabin{false, 1.75f, true, 0.45f, {0, 0}};
constexpr TutorialPointer kBadge{false, 1.25f, true, 0.3f, {0, 0}};
constexpr TutorialPointer kManagerSlot{false, 1.9f, true, 0.4f, {0, 0.6f}};
constexpr TutorialPointer kMenuButton{true, 1.35f, false, 1, {0, 0}};
constexpr TutorialPointer kDialogButton{true, 1.45f, false, 1, {0, 0}};

// Tests the mine being played. The dialog and menu steps test CurrentMineUnlocked instead, a
// separate saved field, so the two conditions are not interchangeable.
bool FirstMine() {
    return DataManager::Instance().SavegameData().CurrentMine == 0;
}

const MineSavegame& Record() {
    return DataManager::Instance().CurrentMineSavegame();
}

}  // namespace

void OfferFirstShaft(GameObject& buyButton) {
    Tutorial::Create(TutorialType::NewShaft, buyButton, kBuyButton);
}

void ShaftShown(MineController& mine, int tier) {
    CorridorLevelController* shaft = mine.Column().Shaft(tier);
    // The saved elevator level belongs to the whole mine, so once it is above 0 no tier gets this
    // step, not even a shaft bought later.
    if (!shaft || Record().ElevatorLevel > 0 || shaft->Model().IsManagerActive()) return;
    // The arrow hangs on the first digger's object, so there must be one. The emptiness test has
    // to come first, because front() on an empty list is undefined.
    if (shaft->Workers().empty() || !shaft->Workers().front()) return;
    Tutorial::Create(TutorialType::WorkerCorridor, shaft->Workers().front()->GetGameObject(), kWorker);
}

void ElevatorShown(MineController& mine) {
    ElevatorController& elevator = mine.Elevator();
    ElevatorWorkerController* cabin = elevator.Operator();
    if (!cabin || Record().GroundLevel > 0 || elevator.Model().IsManagerActive()) return;
    Tutorial::Create(TutorialType::WorkerElevator, cabin->GetGameObject(), kCabin);
}

void WarehouseShown(MineController& mine) {
    GroundController& ground = mine.Ground();
    const CorridorLevelController* first = mine.Column().Shaft(1);
    // Progress is read from the first shaft's level, not the warehouse's own, so without that
    // shaft there is nothing to judge by and no step starts.
    if (!first || first->Model().Level() > 1 || ground.Model().IsManagerActive()) return;
    if (ground.Workers().empty() || !ground.Workers().front()) return;
    Tutorial::Create(TutorialType::WorkerGround, ground.Workers().front()->GetGameObject(), kWorker);
}

// The two steps exclude each other by the shaft's level: at level 1 only the badge can get the
// arrow, from level 2 only the manager slot, so one call starts at most one step.
void CashChanged(MineController& mine) {
    CorridorLevelController* first = mine.Column().Shaft(1);
    if (!FirstMine() || !first || !first->IsActiveMine()) return;
    const CorridorModel& model = first->Model();
    const double cash = DataManager::Instance().Cash();
    GameObject& shaft = first->GetGameObject();
    if (model.Level() == 1 && model.GetMaxAffordableNumbersOfLevelsToUpgrade(cash) > 0)
        if (GameObject* badge = shaft.Find("MineGroup/LevelBadge"))
            Tutorial::Create(TutorialType::ButtonLevelUp, *badge, kBadge);
    // A manager order of 0 is read as no shaft manager hired yet, and cash equal to the cost is
    // enough. The slot must also be active, or the arrow would point at something hidden.
    if (model.Level() > 1 && Record().CorridorManagerOrder == 0 &&
        cash >= MISC_PARAMS::CORRIDOR_MANAGER_COST_INIT[0])
        if (GameObject* slot = shaft.Find("MineGroup/Manager"); slot && slot->ActiveInHierarchy())
            Tutorial::Create(TutorialType::HireManager, *slot, kManagerSlot);
}

bool UpgradeDialogShown(const IUpgradeStation& station, double price, GameObject* levelUpButton) {
    if (DataManager::Instance().SavegameData().CurrentMineUnlocked != 0 || !levelUpButton) return false;
    // Kept in a local because get_if returns a pointer into it, which is used below.
    const IUpgradeStation::Model model = station.UpgradeModel();
    CorridorModel* const* shaft = std::get_if<CorridorModel*>(&model);
    // The outer pointer is null when the station is not a shaft, and the shaft pointer inside may
    // be null too, so both are tested before the model is read.
    if (!shaft || !*shaft || (*shaft)->Tier() != 1 || (*shaft)->Level() != 1) return false;
    // A price of zero or less would pass the cash test with nothing to buy, so it is turned down
    // first. Cash equal to the price is enough.
    if (price <= 0 || DataManager::Instance().Cash() < price) return false;
    Tutorial::Create(TutorialType::DialogLevelUp, *levelUpButton, kDialogButton);
    return true;
}

// The arrow is removed however the dialog went; only a dialog that had shown it goes on to the
// guide's words.
void UpgradeDialogClosed(bool pointedAtLevelUp) {
    Tutorial::Remove(TutorialType::DialogLevelUp);
    if (!pointedAtLevelUp) return;
    // The guide's words only: this step points at nothing and is never done.
    Tutorial::Create(TutorialType::ClickWorkerAgain);
    Tutorial::Remove(TutorialType::ClickWorkerAgain);
}

// Checks the same manager order and cost as CashChanged but not the shaft's level, so the hire
// button can get its arrow even if the slot never had one.
void ManagerDialogShown(GameObject* hireButton) {
    const SavegameData& save = DataManager::Instance().SavegameData();
    if (save.CurrentMineUnlocked != 0 || !hireButton || Record().CorridorManagerOrder != 0) return;
    if (DataManager::Instance().Cash() < MISC_PARAMS::CORRIDOR_MANAGER_COST_INIT[0]) return;
    Tutorial::Create(TutorialType::DialogHireManager, *hireButton, kDialogButton);
}

// The counts are matched exactly: with 3 active shafts neither button gets an arrow, and a call
// with 2 or 4 can start only the one step for that count.
void MenuShown(GameObject* shopButton, GameObject* boostButton, int activeShafts) {
    if (DataManager::Instance().SavegameData().CurrentMineUnlocked != 0) return;
    if (activeShafts == 2 && shopButton && shopButton->ActiveInHierarchy())
        Tutorial::Create(TutorialType::ButtonShop, *shopButton, kMenuButton);
    if (activeShafts == 4 && boostButton && boostButton->ActiveInHierarchy())
        Tutorial::Create(TutorialType::ButtonBoost, *boostButton, kMenuButton);
}

}  // namespace dv::MineTutorial
