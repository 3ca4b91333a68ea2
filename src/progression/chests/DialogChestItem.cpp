/*
 * Fills one shop offer from the chest table and reacts to its buy button. A tap spends nothing: it
 * leads either to the confirmation dialog or, when super cash is short, to the dialog that offers
 * some. The free functions for a chest's name, its price and the shortage dialog are shared with
 * the confirmation, so both places show the same values.
 */
#include "progression/chests/DialogChestItem.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/DataManager.h"
#include "data/names/AdPlacement.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/RichTextLabel.h"
#include "engine/TextKey.h"
#include "engine/ui/Button.h"
#include "progression/chests/DialogChestConfirm.h"
#include "progression/chests/OpenChestEffect.h"
#include "shell/DialogController.h"
#include "shell/DialogNotEnoughSuperCash.h"
#include "shell/GameController.h"

namespace dv {

void DialogChestItem::Describe(PropertyTable<DialogChestItem>& t) {
    using D = DialogChestItem;
    t.Add("chestType", &D::type)
        .Add("NameText", &D::NameText)
        .Add("PriceText", &D::PriceText)
        .Add("Icon", &D::Icon)
        .Add("ButtonBuy", &D::ButtonBuy);
}

DV_REGISTER_COMPONENT(DialogChestItem);

std::string ChestName(ChestType type) {
    // A kind outside 0 to 3 takes the nearest valid name, which keeps both list lookups in range.
    const auto index = static_cast<size_t>(std::clamp(static_cast<int>(type), 0, 3));
    return std::string(DATA_RESOURCES::TEXT_SPRITE::RARITY_MARK[index]) +
           std::string(Text(DATA_TEXT::COLLECTIBLES::LIST[index])) +
           std::string(Text(DATA_TEXT::CHEST::CHEST));
}

double ChestPrice(ChestType type) {
    const auto* const* row = DataManager::Instance().Tables().ChestDictionary.Find(static_cast<int>(type));
    return row ? (*row)->SuperCashCost : 0;
}

void ShowNotEnoughSuperCashForChest() {
    GameController* game = BaseController::GetGameController();
    auto* dialog =
        game && game->DialogController
            ? game->DialogController->Get<DialogNotEnoughSuperCash>(DialogId::DialogNotEnoughSuperCash)
            : nullptr;
    if (!dialog) return;
    dialog->OnShow();
    dialog->OnSetADID(AD_PLACEMENT::ActiveChestShop);
}

void DialogChestItem::Awake() {
    if (ButtonBuy) ButtonBuy->AddListener(this, [this] { OnClickBuy(); });
    UpdateData();
}

double DialogChestItem::Price() const {
    return ChestPrice(type);
}

void DialogChestItem::UpdateData() {
    if (NameText) NameText->SetText(ChestName(type));
    if (PriceText)
        PriceText->SetText(std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH) + " " +
                           fmt::format("{}", Price()));
}

void DialogChestItem::OnClickBuy() {
    // Read from the table again at the tap, not taken from the label.
    const double price = Price();
    // A price of 0 means the table has no such chest, so there is nothing to offer.
    if (price <= 0) return;
    if (!CheckEnoughSuperCash(price)) {
        ShowNotEnoughSuperCashForChest();
        return;
    }
    // The balance is checked once more there, because it can change before the player confirms.
    DialogChestConfirm::Open(type);
}

}  // namespace dv
