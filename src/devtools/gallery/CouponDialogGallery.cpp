// Gallery sheets of the coupon dialog as a player without a service set up
// sees it; the states against a running service are shot from the game
// itself (server/README.md).
#include "data/DataManager.h"
#include "data/DataTables.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "guidance/DialogCoupon.h"

namespace dv {
namespace {

constexpr double kSettle = 1.0;

DialogCoupon* Build(GameObject& canvas) {
    static MemoryPreferenceStore store;
    if (!DataManager::Exists())
        DataManager::Create(store, DataTables::Load(Resources::Root()), [] { return int64_t{0}; });
    GameObject* object = canvas.GetWorld().Instantiate("Prefabs/Dialog/DialogCoupon", &canvas);
    auto* dialog = object->GetComponent<DialogCoupon>();
    dialog->OnShow();
    return dialog;
}

DV_GALLERY_SHEET(CouponEmpty, {"CouponEmpty", [](GameObject& c) { Build(c); }, kSettle});
DV_GALLERY_SHEET(CouponTyped,
                 {"CouponTyped", [](GameObject& c) { Build(c)->InputField->SetText("WELCOME&金矿"); },
                  kSettle});

}  // namespace
}  // namespace dv
