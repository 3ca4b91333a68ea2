// Gallery sheets of the daily reward: the first day, the seventh (the big frame) and the first day
// again after the cycle wrapped.
#include "data/DataManager.h"
#include "data/DataTables.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "progression/daily/DailyRewardCollect.h"
#include "progression/daily/DialogDailyReward.h"

namespace dv {
namespace {

constexpr double kSettle = 1.0;

DataManager& Data() {
    static MemoryPreferenceStore store;
    if (!DataManager::Exists())
        DataManager::Create(store, DataTables::Load(Resources::Root()), [] { return int64_t{0}; });
    return DataManager::Instance();
}

void Show(GameObject& canvas, int cycle) {
    SavegameData& save = Data().SavegameData();
    save = {};
    save.DailyRewardCycleCount = cycle;
    GameObject* object = canvas.GetWorld().Instantiate("Prefabs/Dialog/DialogDailyReward", &canvas);
    object->GetComponent<DialogDailyReward>()->OnShow();
}

DV_GALLERY_SHEET(DailyRewardDay1, {"DailyRewardDay1", [](GameObject& c) { Show(c, 0); }, kSettle});
DV_GALLERY_SHEET(DailyRewardDay7, {"DailyRewardDay7", [](GameObject& c) { Show(c, 6); }, kSettle});
DV_GALLERY_SHEET(DailyRewardDay10, {"DailyRewardDay10", [](GameObject& c) { Show(c, 9); }, kSettle});
// The table's last day collected: the cycle is back at its first day, every check gone.
DV_GALLERY_SHEET(DailyRewardAfterWrap,
                 {"DailyRewardAfterWrap",
                  [](GameObject& c) {
                      const int days = static_cast<int>(Data().Tables().DailyRewardList.size());
                      Show(c, days - 1);
                      SavegameData& save = Data().SavegameData();
                      CollectDailyReward(save, Data().Tables(), TicksFromUnixSeconds(1'800'000'000));
                      c.GetComponentInChildren<DialogDailyReward>()->UpdateData();
                  },
                  kSettle});

}  // namespace
}  // namespace dv
