#include "progression/shops/DialogShop.h"

#include <string>

#include "data/DataManager.h"
#include "data/ItemType.h"
#include "data/SpendSuperCashType.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "effects/RewardBurst.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "progression/shops/DialogShopItem.h"
#include "shell/BackgroundDialog.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/IMineController.h"

namespace dv {

void DialogShop::Describe(PropertyTable<DialogShop>& t) {
    t.Add("TitleText", &DialogShop::TitleText)
        .Add("ShopBoostContent", &DialogShop::ShopBoostContent)
        .Add("InstantCashContent", &DialogShop::InstantCashContent)
        .Add("ButtonOpenSuperShop", &DialogShop::ButtonOpenSuperShop);
}

DV_REGISTER_COMPONENT(DialogShop);

DialogShop* DialogShop::Open() {
    GameController* game = GetGameController();
    if (!game || !game->DialogController) return nullptr;
    auto* shop = game->DialogController->Get<DialogShop>(DialogId::DialogShop);
    if (shop) shop->OnShow();
    return shop;
}

void DialogShop::Awake() {
    BaseDialog::Awake();
    OnLanguageChanged();
    if (ButtonOpenSuperShop)
        ButtonOpenSuperShop->AddListener(this, [this] {
            // The mine menu's super-shop action (it hides this shop); the mine scene is rebuilt on
            // every mine change, so the one loaded now is asked at the tap.
            GameController* game = GetGameController();
            if (IMineController* mine = game ? game->MineController() : nullptr) mine->ShowSuperShop();
        });
    if (GameController* game = GetGameController())
        game->OnItemChangeCallback.Add(this, [this] {
            if (isShowing()) UpdateData();
        });
}

void DialogShop::OnLanguageChanged() {
    if (TitleText) TitleText->SetTextKey(DATA_TEXT::DIALOG_SHOP_TITLE);
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(DATA_TEXT::DIALOG_SHOP_TITLE));
    // Rows carry durations and amounts written in the language of the day they were filled.
    if (isShowing()) UpdateData();
}

void DialogShop::OnShow() {
    BaseDialog::OnShow();
    UpdateData();
    // Opened at the top of the lists, measured as they now stand.
    LayOut(GetGameObject());
    if (auto* scroll = GetGameObject().GetComponentInChildren<ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(1);
}

DialogShopItem* DialogShop::Row(int itemId) const {
    const Handle<DialogShopItem>* row = dialogShopBoostItems_.Find(itemId);
    return row ? row->Get() : nullptr;
}

DialogShopItem* DialogShop::RowFor(int itemId) {
    if (DialogShopItem* row = Row(itemId)) return row;
    const ItemsEntity::Param* const* item = DataManager::Instance().Tables().ItemDictionary.Find(itemId);
    if (!item) return nullptr;
    const bool instant = (*item)->ItemType == static_cast<int>(ItemType::InstantCash);
    GameObject* list = instant ? InstantCashContent.Get() : ShopBoostContent.Get();
    if (!list) return nullptr;
    GameObject* object = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::DIALOG_SHOP_ITEM, list);
    auto* row = object ? object->GetComponent<DialogShopItem>() : nullptr;
    if (!row) {
        if (object) GetWorld().Destroy(object);
        return nullptr;
    }
    row->OnClickBuy = [this, itemId] { OnClickBuyItem(itemId); };
    row->OnClickUse = [this, itemId] { OnClickUseItem(itemId); };
    dialogShopBoostItems_.Set(itemId, Handle<DialogShopItem>(row));
    return row;
}

void DialogShop::UpdateData() {
    for (auto& [id, row] : dialogShopBoostItems_)
        if (row) row->GetGameObject().SetActive(false);

    const DataManager& data = DataManager::Instance();
    for (const auto& [id, item] : data.Tables().ShopItemDictionary) {
        DialogShopItem* row = RowFor(id);
        if (!row) continue;
        row->SetParam(*item);
        row->SetBuyType(true);
        row->GetGameObject().SetActive(true);
    }
    // What the player owns replaces the price with its use button; items not
    // on sale (from expeditions or the daily reward) get a row of their own.
    for (const auto& [id, count] : data.SavegameData().Inventory) {
        if (count <= 0) continue;
        const ItemsEntity::Param* const* item = data.Tables().ItemDictionary.Find(id);
        if (!item) continue;
        DialogShopItem* row = RowFor(id);
        if (!row) continue;
        row->SetParam(**item);
        row->SetBuyType(false);
        row->SetRemain(count);
        row->GetGameObject().SetActive(true);
    }
    FitList(ShopBoostContent.Get());
    FitList(InstantCashContent.Get());
}

void DialogShop::FitList(GameObject* list) const {
    if (!list) return;
    auto* rect = list->GetComponent<RectTransform>();
    if (!rect) return;
    int shown = 0;
    for (size_t i = 0; i < list->ChildCount(); ++i)
        if (GameObject* child = list->Child(i); child->ActiveSelf() && child->GetComponent<DialogShopItem>())
            ++shown;
    Vector2 size = rect->SizeDelta();
    size.y = kListHeader + kRowPitch * static_cast<float>(shown);
    rect->SetSizeDelta(size);
}

void DialogShop::OnClickBuyItem(int itemId) {
    const ItemsEntity::Param* const* found = DataManager::Instance().Tables().ItemDictionary.Find(itemId);
    if (!found) return;
    const ItemsEntity::Param* item = *found;
    Handle<DialogShop> self(this);
    log::Info("shop: paying {} super cash for item {}", item->SuperCashCost, itemId);
    UseSuperCash(
        item->SuperCashCost, SpendSuperCashType::PurchaseBoostItem,
        [self, itemId] {
            if (!self) return;
            log::Info("shop: paid for item {}, using it", itemId);
            // Paid, credited and used in one step, and written together: a
            // game killed on the way has either the super cash or the item's
            // effect, never neither.
            self->AddItem(itemId, false, 1);
            self->Use(itemId);
            log::Info("shop: item {} bought and used, saved", itemId);
        },
        item);
}

void DialogShop::OnClickUseItem(int itemId) {
    if (Use(itemId)) log::Info("shop: item {} used, saved", itemId);
}

bool DialogShop::Use(int itemId) {
    // Where the player took it, read before the row can go (a last item not on sale).
    const DialogShopItem* row = Row(itemId);
    const GameObject* source = row ? &row->GetGameObject() : nullptr;
    if (row && row->ItemIcon && row->ItemIcon->GetGameObject().ActiveSelf())
        source = &row->ItemIcon->GetGameObject();
    else if (row && row->InstantCashIcon && row->InstantCashIcon->GetGameObject().ActiveSelf())
        source = &row->InstantCashIcon->GetGameObject();
    const ItemsEntity::Param* const* item = DataManager::Instance().Tables().ItemDictionary.Find(itemId);
    const bool cash = item && (*item)->ItemType == static_cast<int>(ItemType::InstantCash);
    const CoinType coin = CurrentCoinType();
    // Shown here on the effect layer, over the shop, rather than by a pop-up the player must close.
    if (!UseItem(itemId, false)) return false;
    DataManager::Instance().Savegame();
    if (source) RewardBurst::Play(*source, {coin, cash ? kCashCoins : 0});
    return true;
}

}  // namespace dv
