/*
 * Fills one row of the item shop from an item's table entry and passes taps on its two buttons to
 * the actions the shop has set. DialogShop calls SetParam for the picture, effect and price, then
 * SetBuyType to choose the button, and SetRemain when the item is owned. The row keeps only the
 * item's id, so its texts stay as written until the shop fills it again.
 */
#include "progression/shops/DialogShopItem.h"

#include <string>

#include "data/DataUtils.h"
#include "data/ItemType.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dv {

void DialogShopItem::Describe(PropertyTable<DialogShopItem>& t) {
    using D = DialogShopItem;
    t.Add("BoostDuration", &D::BoostDuration)
        .Add("BoostMultiple", &D::BoostMultiple)
        .Add("InstantCashIcon", &D::InstantCashIcon)
        .Add("ItemIcon", &D::ItemIcon)
        .Add("ButtonBuy", &D::ButtonBuy)
        .Add("ButtonBuyValue", &D::ButtonBuyValue)
        .Add("ButtonUse", &D::ButtonUse)
        .Add("ButtonUseTextRemain", &D::ButtonUseTextRemain);
}

DV_REGISTER_COMPONENT(DialogShopItem);

void DialogShopItem::Awake() {
    // The actions are read at the tap: the shop sets them after the row is made.
    if (ButtonBuy)
        ButtonBuy->AddListener(this, [this] {
            // An unset action is an empty std::function, and calling one throws, hence the test.
            if (OnClickBuy) OnClickBuy();
        });
    if (ButtonUse)
        ButtonUse->AddListener(this, [this] {
            if (OnClickUse) OnClickUse();
        });
}

// Runs twice in one refresh for an item that is both on sale and owned, so visibility is set both
// ways here rather than only switched on.
void DialogShopItem::SetParam(const ItemsEntity::Param& item) {
    itemId_ = item.ItemID;
    const bool instant = item.ItemType == static_cast<int>(ItemType::InstantCash);
    const bool boost = item.ItemType == static_cast<int>(ItemType::IncomeFactor);
    SetActive(InstantCashIcon, instant);
    SetActive(ItemIcon, boost);
    SetActive(BoostDuration, boost);
    if (instant && InstantCashIcon)
        InstantCashIcon->SetText(CoinStringByInstantTime(static_cast<double>(item.InstantCashTime)));
    // The picture depends on both the factor, with any fraction cut off, and the duration.
    if (boost && ItemIcon) {
        ItemIcon->SetSprite(DataUtils::GetItemBoostImage(static_cast<int>(item.CompleteIncomeIncreaseFactor),
                                                         item.ActiveTimeSeconds));
        // Must follow SetSprite, because the size is taken from the sprite now in place.
        ItemIcon->SetNativeSize();
    }
    if (ButtonBuyValue)
        ButtonBuyValue->SetText(std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH) + " " +
                                NumberFormatter::MinifyFormat(item.SuperCashCost));
    // One label serves both kinds: the cash that the item's time is worth, with the current cash
    // sprite, or the income multiplier.
    if (BoostMultiple) {
        if (instant)
            BoostMultiple->SetText(NumberFormatter::MinifyFormat(
                                       CashFromInstantTime(static_cast<double>(item.InstantCashTime))) +
                                   " " + CurrentCashSprite());
        else if (boost)
            BoostMultiple->SetText(NumberFormatter::MinifyIncomeFactor(item.CompleteIncomeIncreaseFactor) +
                                   std::string(Text(DATA_TEXT::ITEM_DESCRIPTION::MULTIPLIER_BLANK)) +
                                   std::string(DATA_RESOURCES::TEXT_SPRITE::MULTI));
    }
    if (boost && BoostDuration)
        BoostDuration->SetText(std::string(DATA_RESOURCES::TEXT_SPRITE::CLOCK) + " " +
                               NumberFormatter::FormatTimeString(item.ActiveTimeSeconds, false));
}

// Exactly one of the two buttons is left showing, since both follow the same flag.
void DialogShopItem::SetBuyType(bool buy) {
    SetActive(ButtonBuy, buy);
    SetActive(ButtonUse, !buy);
}

void DialogShopItem::SetRemain(int count) {
    if (ButtonUseTextRemain) ButtonUseTextRemain->SetText(FormatText(DATA_TEXT::SHOP::USE_COUNT, count));
}

}  // namespace dv
