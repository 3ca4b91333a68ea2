// Gallery sheets of the manager dialogs over the shipped tables: a shaft list
// long enough for the filter, a short elevator list with its slot empty, and
// the sale question.
#include <memory>

#include "data/DataManager.h"
#include "data/DataTables.h"
#include "devtools/fakes/FakeClock.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "mine/managers/DialogManager.h"
#include "mine/managers/DialogManagerSell.h"
#include "model/ManagerRoster.h"
#include "services/GameServices.h"
#include "services/LoggingNotificationService.h"

namespace dv {
namespace {

// The gallery runs no boot: the data manager is made here when absent, and
// each sheet starts from a mine without managers.
MineSavegame& FreshMine(double cash) {
    static MemoryPreferenceStore store;
    // The advert button reads the clock every frame.
    static FakeClock clock;
    static Random random;
    static Audio audio(Audio::Options{.openDevice = false});
    static LoggingNotificationService notifications;
    static GameServices services{clock, random, store, audio, notifications, {}, {}};
    if (!GameServices::Installed()) GameServices::Install(&services);
    if (!DataManager::Exists())
        DataManager::Create(store, DataTables::Load(Resources::Root()), [] { return int64_t{0}; });
    DataManager& data = DataManager::Instance();
    data.SavegameData().Mines.resize(1);
    data.SavegameData().CurrentMine = 0;
    MineSavegame& mine = data.SavegameData().Mines[0];
    mine = MineSavegame{};
    mine.CorridorLevel.assign(5, 1);
    data.SetCash(cash);
    return mine;
}

// Hires `count` managers the way the dialog does, the random ones at fixed draws.
void HireSome(MineSavegame& mine, ManagerArea area, int count) {
    ManagerRoster roster(mine, area);
    for (int i = 0; i < count; ++i) {
        const int order = roster.NextBuyOrder();
        roster.Hire(roster.ManagerIdAt(order, 0.3f * static_cast<float>(i % 4), i));
    }
}

DialogManager* Build(GameObject& canvas, ManagerArea area) {
    GameObject* object = canvas.GetWorld().Instantiate("Prefabs/Dialog/DialogManager", &canvas);
    auto* dialog = object->GetComponent<DialogManager>();
    dialog->SetManagerArea(area);
    return dialog;
}

constexpr double kSettle = 0.6;

DV_GALLERY_SHEET(ManagerShaftFilter, {"ManagerShaftFilter",
                                      [](GameObject& c) {
                                          MineSavegame& mine = FreshMine(5e6);
                                          HireSome(mine, ManagerArea::Corridor, 11);
                                          ManagerRoster roster(mine, ManagerArea::Corridor);
                                          roster.Assign(2, 0);
                                          roster.Assign(1, 3);
                                          Build(c, ManagerArea::Corridor)->Show(2);
                                      },
                                      kSettle});
DV_GALLERY_SHEET(ManagerElevatorEmptySlot, {"ManagerElevatorEmptySlot",
                                            [](GameObject& c) {
                                                MineSavegame& mine = FreshMine(200);
                                                HireSome(mine, ManagerArea::Elevator, 3);
                                                Build(c, ManagerArea::Elevator)->Show(0);
                                            },
                                            kSettle});
DV_GALLERY_SHEET(ManagerSell,
                 {"ManagerSell",
                  [](GameObject& c) {
                      FreshMine(0);
                      GameObject* object = c.GetWorld().Instantiate("Prefabs/Dialog/DialogManagerSell", &c);
                      // Warehouse manager 4: the senior of the warehouse's cost cut.
                      const ManagerEntity::Param& row = DataManager::Instance().Tables().ManagerParams.At(7);
                      object->GetComponent<DialogManagerSell>()->OnShow(2500, "仓库管理员NO.3", row,
                                                                        ManagerArea::Ground);
                  },
                  kSettle});

}  // namespace
}  // namespace dv
