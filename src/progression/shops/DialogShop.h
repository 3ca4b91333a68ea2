#pragma once

#include "data/OrderedMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class DialogShopItem;
class GameObject;
class RichTextLabel;

// The item shop: every item on sale, boosts in one list and instant cash in
// the other, in table order; and every item the player owns, with the button
// that uses one. A bought item is used at once, and the use shows on its
// row on the effect layer (a burst of stars, coins flying for cash).
class DialogShop : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogShop>& t);

    Handle<RichTextLabel> TitleText;
    Handle<GameObject> ShopBoostContent;
    Handle<GameObject> InstantCashContent;
    Handle<Button> ButtonOpenSuperShop;

    // A row and the gap above it, in both lists.
    static constexpr float kRowPitch = 184.f;
    // The list caption above each list's rows.
    static constexpr float kListHeader = 76.f;

    static DialogShop* Open();

    void OnShow() override;
    void UpdateData();
    void OnClickBuyItem(int itemId);
    void OnClickUseItem(int itemId);

    // The row of an item, null before the shop made one.
    DialogShopItem* Row(int itemId) const;

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    // Coins that trail from a row to the counter when instant cash is paid.
    static constexpr int kCashCoins = 5;

    DialogShopItem* RowFor(int itemId);
    // Uses one owned item, saves, and shows the use on the row: a burst, and coins for cash.
    bool Use(int itemId);
    // Lists take the height of their shown rows, so the scrolled page fits them.
    void FitList(GameObject* list) const;

    OrderedMap<int, Handle<DialogShopItem>> dialogShopBoostItems_;
};

}  // namespace dv
