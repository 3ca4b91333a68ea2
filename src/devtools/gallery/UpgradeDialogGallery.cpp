// Gallery sheets of the station upgrade dialog and the super-cash questions,
// over the shipped tables and a fresh mine, for review without playing to them.
#include <memory>
#include <variant>

#include "data/DataManager.h"
#include "data/DataTables.h"
#include "data/ItemType.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Ticks.h"
#include "engine/World.h"
#include "mine/upgrades/DialogUpgrade.h"
#include "model/ManagerRoster.h"
#include "model/ManagerSkillClock.h"
#include "model/MineModel.h"
#include "model/ProductionData.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogNotEnoughSuperCash.h"

namespace dv {
namespace {

// A station for the sheets: its level-up only moves the model.
class GalleryStation : public Behaviour, public IUpgradeStation {
public:
    Model UpgradeModel() const override { return model; }
    // Adds to the current level of whichever model the variant holds, so LevelUp(10) takes a model
    // at 12 to 22. No cash is taken here.
    void LevelUp(int levels) override {
        std::visit([levels](auto* m) { m->SetLevel(m->Level() + levels); }, model);
    }
    // A null shaft pointer is only the starting value; UpgradeSheet puts the real model in before
    // the dialog is shown, and visiting it earlier would dereference null.
    Model model = static_cast<CorridorModel*>(nullptr);
};

// The tables, the saved game and one mine, made the first time a sheet needs
// them. The gallery runs no boot, so the data manager is made here when absent.
struct GalleryMine {
    GalleryMine() {
        if (!DataManager::Exists())
            DataManager::Create(store, DataTables::Load(Resources::Root()), [] { return int64_t{0}; });
        // The steps below build on one another: the mine must exist before its shafts are set, and
        // the saved game and production data must be ready before the model is built over them.
        DataManager& data = DataManager::Instance();
        data.SavegameData().Mines.resize(1);
        // Thirty shafts at level 1, which puts kShaftTier well within range.
        data.SavegameData().Mines[0].CorridorLevel.assign(30, 1);
        production = std::make_unique<ProductionData>(data.Tables());
        mine = std::make_unique<MineModel>(0, data.SavegameData(), *production);
    }
    // One instance serves all the sheets here, so levels, hired managers and cash carry over from
    // one sheet to the next. UpgradeSheet therefore sets what it depends on again each time.
    static GalleryMine& Get() {
        static GalleryMine instance;
        return instance;
    }
    MemoryPreferenceStore store;
    // Declared before the mine, which is built from a reference to it: members are destroyed in
    // reverse order, so the mine goes first.
    std::unique_ptr<ProductionData> production;
    std::unique_ptr<MineModel> mine;
};

// Leaves showing the dialog to the caller, as the dialogs differ in what they need first. Callers
// use the result unchecked, so the prefab's root object must carry a T. GalleryMine::Get has to
// have run before this.
template <class T>
T* Build(GameObject& canvas, std::string_view templateName) {
    GameObject* object =
        canvas.GetWorld().Instantiate("Prefabs/Dialog/" + std::string(templateName), &canvas);
    return object->GetComponent<T>();
}

// The shaft that the corridor sheets show. UpgradeSheet picks the model by it and SetManager
// assigns the manager to it, so both must use the same value.
constexpr int kShaftTier = 3;

// Hires `managerId` for the sheet's station, assigns it and starts its skill a
// few seconds before the sheet's moment; the running skill's bonus then goes on
// the model the way the manager controller lays it there. Without a manager the
// model carries no bonus, whatever an earlier sheet left on it.
void SetManager(const IUpgradeStation::Model& model, ManagerArea area, int managerId) {
    std::visit([](auto* m) { m->ResetBonusContainer(); }, model);
    // A negative id, the default of UpgradeSheet, means no manager; the reset above has already
    // run by then.
    if (managerId < 0) return;
    MineSavegame& mine = DataManager::Instance().SavegameData().Mines[0];
    ManagerRoster roster(mine, area);
    // Assign takes the buy order and not the manager id, so it is read from the entry that Hire
    // returns.
    const int buyOrder = roster.Hire(managerId).BuyOrder;
    // Only shafts are told apart by tier; the elevator and the warehouse use slot 0.
    const int tier = area == ManagerArea::Corridor ? kShaftTier : 0;
    roster.Assign(tier, buyOrder);
    ManagerSavegame* assigned = roster.Assigned(tier);
    const ManagerEntity::Param* row = DataManager::Instance().Tables().ManagerParams.Find(managerId);
    // Without an assigned manager or a table row there is no skill to read, and the model stays as
    // the reset left it.
    if (!assigned || !row) return;
    // A fixed moment instead of a clock, so the skill reads the same on every run.
    constexpr Ticks kNow = TicksFromUnixSeconds(1'800'000'000);
    assigned->TimeActiveSkill = kNow - 5 * kTicksPerSecond;
    // Reads the skill at the same kNow, so exactly five seconds have passed since its start,
    // whatever the real time is.
    const ManagerSkillReading skill =
        ReadManagerSkill(assigned->TimeActiveSkill, kNow, ManagerSkillTimes::Of(row, area));
    std::visit(
        [&](auto* m) {
            // The manager counts as active whatever the skill's state; the bonus is laid on only
            // while the skill itself is running.
            m->SetManagerActive(true);
            if (skill.state == EffectState::Active) m->SetBonusContainer(row->EffectID, row->ManagerID);
        },
        model);
}

// Puts the shared mine into the wanted state first (level, manager, cash) and only then builds the
// dialog, so the dialog opens on finished values. The area picks the model, the manager's slot and
// the dialog's own setting, which keeps the three in agreement.
void UpgradeSheet(GameObject& canvas, ManagerArea area, bool atMax, UpgradeFactor factor, double cash,
                  int managerId = -1) {
    GalleryMine& g = GalleryMine::Get();
    // The shaft is the default; the two tests below replace it for the elevator and the warehouse.
    IUpgradeStation::Model model = &g.mine->GetCorridorModel(kShaftTier);
    if (area == ManagerArea::Elevator) model = &g.mine->Elevator();
    if (area == ManagerArea::Ground) model = &g.mine->Ground();
    // The maximum is asked of the model itself, since it may differ between stations. Sheets not
    // at the maximum start from level 12.
    std::visit([atMax](auto* m) { m->SetLevel(atMax ? m->MaxLevel() : 12); }, model);
    SetManager(model, area, managerId);
    DataManager::Instance().SetCash(cash);
    // A component on a child of the canvas and not a local variable, because the dialog is given a
    // reference to the station and stays up after this function returns.
    auto* station = canvas.GetWorld().CreateObject("Station", &canvas)->AddComponent<GalleryStation>();
    station->model = model;
    auto* dialog = Build<DialogUpgrade>(canvas, "DialogUpgrade");
    dialog->SetManagerArea(area);
    dialog->Show(*station);
    // Chosen after Show, so the sheet's factor has the last word over any that Show sets.
    dialog->ChooseFactor(factor);
}

constexpr double kSettle = 0.6;

DV_GALLERY_SHEET(UpgradeShaft, {"UpgradeShaft",
                                [](GameObject& c) {
                                    UpgradeSheet(c, ManagerArea::Corridor, false, UpgradeFactor::X10, 1e6);
                                },
                                kSettle});
DV_GALLERY_SHEET(UpgradeShaftMax,
                 {"UpgradeShaftMax",
                  [](GameObject& c) { UpgradeSheet(c, ManagerArea::Corridor, true, UpgradeFactor::X1, 1e6); },
                  kSettle});
DV_GALLERY_SHEET(UpgradeElevator, {"UpgradeElevator",
                                   [](GameObject& c) {
                                       UpgradeSheet(c, ManagerArea::Elevator, false, UpgradeFactor::Max, 5e4);
                                   },
                                   kSettle});
DV_GALLERY_SHEET(UpgradeElevatorMax,
                 {"UpgradeElevatorMax",
                  [](GameObject& c) { UpgradeSheet(c, ManagerArea::Elevator, true, UpgradeFactor::X1, 0); },
                  kSettle});
// Fifty levels from level 12 against a cash of only 10.
DV_GALLERY_SHEET(UpgradeWarehouse,
                 {"UpgradeWarehouse",
                  [](GameObject& c) { UpgradeSheet(c, ManagerArea::Ground, false, UpgradeFactor::X50, 10); },
                  kSettle});
DV_GALLERY_SHEET(UpgradeWarehouseMax,
                 {"UpgradeWarehouseMax",
                  [](GameObject& c) { UpgradeSheet(c, ManagerArea::Ground, true, UpgradeFactor::X1, 0); },
                  kSettle});
// With a running skill: a senior manager's threefold mining speed, load and
// carrying capacity, the raised rows and the total in the bonus colour.
DV_GALLERY_SHEET(UpgradeShaftBonus, {"UpgradeShaftBonus",
                                     [](GameObject& c) {
                                         UpgradeSheet(c, ManagerArea::Corridor, false, UpgradeFactor::X10,
                                                      1e6, 22);
                                     },
                                     kSettle});
DV_GALLERY_SHEET(UpgradeElevatorBonus, {"UpgradeElevatorBonus",
                                        [](GameObject& c) {
                                            // Manager 34 needs a row in the manager table; without
                                            // one SetManager stops before the bonus and the sheet
                                            // looks like the plain elevator.
                                            UpgradeSheet(c, ManagerArea::Elevator, false, UpgradeFactor::X1,
                                                         5e4, 34);
                                        },
                                        kSettle});
DV_GALLERY_SHEET(UpgradeWarehouseBonus, {"UpgradeWarehouseBonus",
                                         [](GameObject& c) {
                                             UpgradeSheet(c, ManagerArea::Ground, false, UpgradeFactor::X1,
                                                          1e3, 13);
                                         },
                                         kSettle});
DV_GALLERY_SHEET(ConfirmPurchaseRock, {"ConfirmPurchaseRock",
                                       [](GameObject& c) {
                                           // Called for its effect alone: this dialog needs no
                                           // station, but the data manager and the mine must exist
                                           // before it is built.
                                           GalleryMine::Get();
                                           Build<DialogConfirmPurchase>(c, "DialogConfirmPurchase")
                                               ->OnShow(120, SpendSuperCashType::UnlockTierRock);
                                       },
                                       kSettle});
DV_GALLERY_SHEET(ConfirmPurchaseInstantCash, {"ConfirmPurchaseInstantCash",
                                              [](GameObject& c) {
                                                  GalleryMine::Get();
                                                  // Stands in for a row of the item table, with just
                                                  // the type and the time filled in. It lives only
                                                  // until this callback returns, and so does the
                                                  // pointer given to OnShow.
                                                  ItemsEntity::Param item;
                                                  item.ItemType = static_cast<int>(ItemType::InstantCash);
                                                  item.InstantCashTime = 3600;
                                                  Build<DialogConfirmPurchase>(c, "DialogConfirmPurchase")
                                                      ->OnShow(40, SpendSuperCashType::PurchaseBoostItem,
                                                               &item);
                                              },
                                              kSettle});
DV_GALLERY_SHEET(NotEnoughSuperCash,
                 {"NotEnoughSuperCash",
                  [](GameObject& c) {
                      // Makes the data manager if this happens to be the first sheet opened, so
                      // the sheets can be viewed in any order.
                      GalleryMine::Get();
                      Build<DialogNotEnoughSuperCash>(c, "DialogNotEnoughSuperCash")->OnShow();
                  },
                  kSettle});

}  // namespace
}  // namespace dv
