/*
 * Fills one row of the upgrade dialog. The parameter type picks the icon and label through
 * `SetUpgradeType`; `Show` then sets the figures from an `UpgradeRow` and can run again without
 * touching those two. Each widget handle is tested before use, so a row with unset widgets fills
 * what it has.
 */
#include "mine/upgrades/DialogUpgradeItem.h"

#include <string>

#include "data/Utils.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Image.h"
#include "mine/upgrades/UpgradeState.h"
#include "shell/CoinController.h"

namespace dv {

void DialogUpgradeItem::Describe(PropertyTable<DialogUpgradeItem>& t) {
    t.Add("ParamIcon", &DialogUpgradeItem::ParamIcon)
        .Add("ParamDescription", &DialogUpgradeItem::ParamDescription)
        .Add("ValueWhite", &DialogUpgradeItem::ValueWhite)
        .Add("ValueGreen", &DialogUpgradeItem::ValueGreen);
}

DV_REGISTER_COMPONENT(DialogUpgradeItem);

void DialogUpgradeItem::SetUpgradeType(UpgradeType type) {
    upgradeType_ = type;
    const auto index = static_cast<size_t>(type);
    // The enum's number indexes both the icon and the label table, so their order must follow
    // `UpgradeType`.
    if (ParamIcon) ParamIcon->SetSprite(std::string(DATA_RESOURCES::IMAGE::DIALOG_UPGRADE_ICON[index]));
    if (ParamDescription) ParamDescription->SetTextKey(DATA_TEXT::DIALOG_UPGRADE_PARAM[index]);
}

void DialogUpgradeItem::Show(const UpgradeRow& row, bool atMaxLevel, CoinType cashType) {
    if (ValueGreen) {
        ValueGreen->GetGameObject().SetActive(!atMaxLevel);
        ValueGreen->SetText(row.gain);
    }
    if (CoinController* value = ValueWhite.Get()) {
        value->SetCoinType(cashType);
        // Takes the raw amount and suffix, not the ready-made `row.value`.
        value->SetMoney(row.amount, true, row.withIcon, row.suffix);
        value->SetMoneyBonusColor(row.bonus);
        if (RichTextLabel* label = value->Label()) label->SetBold(atMaxLevel);
    }
}

}  // namespace dv
