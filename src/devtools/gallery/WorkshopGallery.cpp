// Gallery sheets of the workshop: the shaft board with cards at several levels
// and rarities (some still locked, one at its maximum), the warehouse board,
// the detail panel for an owned legendary card and for a locked card, and the
// information dialog.
#include "data/DataManager.h"
#include "data/DataTables.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "progression/workshop/WorkShop.h"

namespace dv {
namespace {

constexpr double kSettle = 1.0;

WorkShop* Build(GameObject& canvas) {
    static MemoryPreferenceStore store;
    if (!DataManager::Exists())
        DataManager::Create(store, DataTables::Load(Resources::Root()), [] { return int64_t{0}; });
    SavegameData& save = DataManager::Instance().SavegameData();
    const DataTables& tables = DataManager::Instance().Tables();
    // Owned cards at a spread of levels, every third locked, the first of each station at its maximum.
    // Other sheets may have replaced the saved game: every card gets its record here.
    for (const auto& row : tables.CollectiblesEntity.Params) {
        const int id = row.CollectibleID;
        save.CollectibleSavegames.Set(
            id, {id, id % 10 == 0 ? row.MaxLevel : (id % 3 == 2 ? 0 : 1 + id % 7), id % 4});
    }
    save.CurrentActiveCorridorCard = 9;
    save.CurrentActiveGroundCard = 17;
    save.CurrentActiveElevatorCard = 24;
    save.ChestSavegames = {};
    save.ChestSavegames.Set(0, 4);
    GameObject* object = canvas.GetWorld().Instantiate("Prefabs/Dialog/WorkShop", &canvas);
    auto* dialog = object->GetComponent<WorkShop>();
    dialog->OnShow();
    return dialog;
}

DV_GALLERY_SHEET(WorkshopShafts, {"WorkshopShafts", [](GameObject& c) { Build(c); }, kSettle});
DV_GALLERY_SHEET(WorkshopWarehouse, {"WorkshopWarehouse",
                                     [](GameObject& c) {
                                         WorkShop* dialog = Build(c);
                                         dialog->Next();
                                     },
                                     kSettle});
DV_GALLERY_SHEET(WorkshopDetail, {"WorkshopDetail",
                                  [](GameObject& c) {
                                      WorkShop* dialog = Build(c);
                                      dialog->ShowDetail(*dialog->Card(9));
                                  },
                                  kSettle});
DV_GALLERY_SHEET(WorkshopDetailLocked, {"WorkshopDetailLocked",
                                        [](GameObject& c) {
                                            WorkShop* dialog = Build(c);
                                            dialog->ShowDetail(*dialog->Card(8));
                                        },
                                        kSettle});
DV_GALLERY_SHEET(WorkshopInfo, {"WorkshopInfo",
                                [](GameObject& c) {
                                    auto* info = c.GetWorld().Instantiate("Prefabs/Dialog/DialogWSInfo", &c);
                                    info->GetComponent<BaseDialog>()->OnShow();
                                },
                                kSettle});

}  // namespace
}  // namespace dv
