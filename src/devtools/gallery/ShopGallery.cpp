// Gallery sheets of the item shop with items owned, the super-cash hub and
// the doubled-income offer before and after it is taken.
#include "data/DataManager.h"
#include "data/names/DataResources.h"
#include "devtools/gallery/GalleryGame.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "progression/shops/DialogIAPContent.h"
#include "progression/shops/DialogShop.h"
#include "progression/shops/DialogSuperShop.h"

namespace dv {
namespace {

constexpr double kSettle = 0.6;

template <class T>
T* Show(GameObject& canvas, std::string_view templateName) {
    GalleryGame::Get();
    GameObject* object = canvas.GetWorld().Instantiate(DATA_RESOURCES::DialogTemplate(templateName), &canvas);
    T* dialog = object->GetComponent<T>();
    dialog->OnShow();
    return dialog;
}

// Two owned boosts on sale, one daily-reward boost the shop does not sell,
// and instant cash owned: scrolled to the top, then to the instant-cash list.
void ShopSheet(GameObject& canvas, float scrolled) {
    SavegameData& save = DataManager::Instance().SavegameData();
    save.Inventory.Clear();
    save.Inventory.Set(10, 2);
    save.Inventory.Set(23, 1);
    save.Inventory.Set(31, 3);
    DialogShop* shop = Show<DialogShop>(canvas, "DialogShop");
    LayOut(shop->GetGameObject());
    if (auto* scroll = canvas.GetComponentInChildren<ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(scrolled);
    save.Inventory.Clear();
}

void OfferSheet(GameObject& canvas, bool owned) {
    GalleryGame::Get();
    SavegameData& save = DataManager::Instance().SavegameData();
    save.IAPHavePurchaseIncomeX2 = owned;
    save.PurchasedIAPPackage.clear();
    Show<DialogIAPContent>(canvas, "DialogIAPContent");
}

DV_GALLERY_SHEET(ItemShopOwned, {"ItemShopOwned", [](GameObject& c) { ShopSheet(c, 1); }, kSettle});
DV_GALLERY_SHEET(ItemShopInstantCash,
                 {"ItemShopInstantCash", [](GameObject& c) { ShopSheet(c, 0); }, kSettle});
DV_GALLERY_SHEET(SuperShop,
                 {"SuperShop", [](GameObject& c) { Show<DialogSuperShop>(c, "DialogSuperShop"); }, kSettle});
DV_GALLERY_SHEET(IncomeOffer, {"IncomeOffer", [](GameObject& c) { OfferSheet(c, false); }, kSettle});
DV_GALLERY_SHEET(IncomeOfferTaken, {"IncomeOfferTaken", [](GameObject& c) { OfferSheet(c, true); }, kSettle});

}  // namespace
}  // namespace dv
