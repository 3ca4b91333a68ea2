// Gallery sheets of the idle-cash offer and the investor, for review without waiting for them.
#include "data/DataManager.h"
#include "data/DataTables.h"
#include "data/names/Const.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "mine/idle/DialogIdleCash.h"
#include "mine/idle/DialogInvester.h"

namespace dv {
namespace {

constexpr double kSettle = 1.0;

// The gallery runs no boot: the dialogs read the saved game, so the data manager is made when absent.
void EnsureData() {
    static MemoryPreferenceStore store;
    if (!DataManager::Exists())
        DataManager::Create(store, DataTables::Load(Resources::Root()), [] { return int64_t{0}; });
}

template <class T>
T* Build(GameObject& canvas, std::string_view templateName) {
    EnsureData();
    GameObject* object =
        canvas.GetWorld().Instantiate("Prefabs/Dialog/" + std::string(templateName), &canvas);
    return object->GetComponent<T>();
}

DV_GALLERY_SHEET(IdleCash, {"IdleCash",
                            [](GameObject& c) {
                                Build<DialogIdleCash>(c, "DialogIdleCash")->OnShow(2 * 3600 + 1, 5590, 0);
                            },
                            kSettle});
DV_GALLERY_SHEET(IdleCashBoostedAndCapped, {"IdleCashBoostedAndCapped",
                                            [](GameObject& c) {
                                                Build<DialogIdleCash>(c, "DialogIdleCash")
                                                    ->OnShow(CONST::IDLE_MAX_SECONDS, 4.2e9, 1.3e9);
                                            },
                                            kSettle});
DV_GALLERY_SHEET(Invester,
                 {"Invester", [](GameObject& c) { Build<DialogInvester>(c, "DialogInvester")->OnShow(); },
                  kSettle});

}  // namespace
}  // namespace dv
