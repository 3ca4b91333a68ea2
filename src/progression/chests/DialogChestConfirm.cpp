/*
 * Shows what a chest of one kind contains and sells it. Open fetches the dialog and fills it from
 * the chest and loot tables; the kind is remembered, so a language change can refill the texts and
 * the buy button knows what to sell. A purchase checks the balance, pays, and in the payment's
 * callback adds the chest, closes the shopping dialogs and starts the opening dialog on that kind.
 */
#include "progression/chests/DialogChestConfirm.h"

#include <fmt/format.h>

#include <string>

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RichTextLabel.h"
#include "engine/TextKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "progression/chests/DialogChestItem.h"
#include "progression/chests/DialogChestShop.h"
#include "progression/chests/OpenChest.h"
#include "shell/BackgroundDialog.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {

void DialogChestConfirm::Describe(PropertyTable<DialogChestConfirm>& t) {
    using D = DialogChestConfirm;
    t.Add("TitleText", &D::TitleText)
        .Add("Ribbon", &D::Ribbon)
        .Add("ChestIcon", &D::ChestIcon)
        .Add("ContainsText", &D::ContainsText)
        .Add("CardNumberText", &D::CardNumberText)
        .Add("Lines", &D::Lines)
        .Add("LineGroup", &D::LineGroup)
        .Add("PriceText", &D::PriceText)
        .Add("ButtonBuy", &D::ButtonBuy);
}

DV_REGISTER_COMPONENT(DialogChestConfirm);

namespace {

// An Epic chest's chance of a Legendary card, in percent, as the shop words it.
constexpr int kEpicLegendaryPercent = 10;
// The spacing handed to the line group: tight for Epic and Legendary chests, loose for the others.
constexpr float kTightLines = 10;
constexpr float kLooseLines = 200;

}  // namespace

DialogChestConfirm* DialogChestConfirm::Open(ChestType type) {
    GameController* game = GetGameController();
    auto* dialog = game && game->DialogController
                       ? game->DialogController->Get<DialogChestConfirm>(DialogId::DialogChestConfirm)
                       : nullptr;
    if (dialog) dialog->OnShow(type);
    return dialog;
}

void DialogChestConfirm::Awake() {
    BaseDialog::Awake();
    if (ButtonBuy) ButtonBuy->AddListener(this, [this] { OnClickBuy(); });
}

void DialogChestConfirm::OnShow(ChestType type) {
    BaseDialog::OnShow();
    // Kept for the buy button and for OnLanguageChanged, neither of which is given a kind.
    type_ = type;
    const auto index = static_cast<size_t>(type);
    const DataTables& tables = DataManager::Instance().Tables();
    // Find gives a pointer to the stored row pointer, or null when the table lacks this kind; the
    // card number then reads 0.
    const auto* const* chest = tables.ChestDictionary.Find(static_cast<int>(type));
    if (BackgroundDialog* background = Background())
        background->SetTitle(std::string(Text(DATA_TEXT::DIALOG_CHEST_CONFIRM_TITLE)));
    if (TitleText) TitleText->SetText(ChestName(type));
    if (Ribbon && index < DATA_RESOURCES::IMAGE::WORKSHOP_RIBBON_LIST.size())
        Ribbon->SetSprite(std::string(DATA_RESOURCES::IMAGE::WORKSHOP_RIBBON_LIST[index]));
    if (ChestIcon && index < DATA_RESOURCES::TEXT_SPRITE::CHEST.size())
        ChestIcon->SetText(std::string(DATA_RESOURCES::TEXT_SPRITE::CHEST[index]));
    if (ContainsText)
        ContainsText->SetText(std::string(Text(type == ChestType::Normal ? DATA_TEXT::CHEST::CONTAINS_NORMAL
                                                                         : DATA_TEXT::CHEST::CONTAINS)));
    const int parts = chest ? (*chest)->PartsInChest : 0;
    if (CardNumberText)
        CardNumberText->SetText(std::to_string(parts) + std::string(Text(DATA_TEXT::CHEST::CARDS)));

    // The same dialog serves each kind in turn, so all lines are cleared first; otherwise a
    // Legendary chest's lines would stay under a Normal one.
    for (const Handle<RichTextLabel>& line : Lines)
        if (line) line->GetGameObject().SetActive(false);
    // A line the layout does not have is skipped without error, so callers may pass any index.
    const auto showLine = [this](size_t i, std::string text) {
        if (i >= Lines.size() || !Lines[i]) return;
        Lines[i]->GetGameObject().SetActive(true);
        Lines[i]->SetText(std::move(text));
    };
    if (type == ChestType::Normal) showLine(0, FormatText(DATA_TEXT::CHEST_COMMON_TEXT, parts));
    if (const auto* loot = tables.ChestLootTableDictionary.Find(static_cast<int>(type)))
        for (const auto& [rarity, row] : *loot)
            if (rarity != 0 && row->MinAmount > 0 && rarity < 4)
                showLine(
                    static_cast<size_t>(rarity),
                    FormatText(
                        DATA_TEXT::CHEST::MIN_CARDS, row->MinAmount,
                        std::string(DATA_RESOURCES::TEXT_SPRITE::RARITY_MARK[static_cast<size_t>(rarity)]) +
                            std::string(Text(DATA_TEXT::COLLECTIBLES::LIST[static_cast<size_t>(rarity)]))));
    // Uses the Legendary line to state a chance instead of an amount. It runs after the loop, so
    // it replaces whatever the loop put there.
    if (type == ChestType::Epic)
        showLine(3, FormatText(DATA_TEXT::CHEST::LEGENDARY_CHANCE, kEpicLegendaryPercent));
    if (LineGroup)
        LineGroup->SetSpacing(type == ChestType::Epic || type == ChestType::Legendary ? kTightLines
                                                                                      : kLooseLines);
    if (PriceText)
        PriceText->SetText(std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH) + " " +
                           fmt::format("{}", ChestPrice(type)));
}

void DialogChestConfirm::OnLanguageChanged() {
    // Refills through the full OnShow, so the title, the lines and the price all change language
    // together; a hidden dialog is refilled at its next showing anyway.
    if (isShowing()) OnShow(type_);
}

void DialogChestConfirm::OnClickBuy() {
    const double price = ChestPrice(type_);
    // ChestPrice gives 0 for a kind the table lacks; such a chest must not be handed out for
    // nothing.
    if (price <= 0) return;
    // The wallet may have changed while the dialog was up.
    if (!CheckEnoughSuperCash(price)) {
        ShowNotEnoughSuperCashForChest();
        return;
    }
    // Copied so that the callback adds and opens the kind that was paid for, whatever type_ holds
    // when it runs.
    const ChestType type = type_;
    log::Info("chests: buying a chest of kind {} for {} super cash", static_cast<int>(type), price);
    UseSuperCashSuccess(price, [this, type] {
        // The chest must be added before OpenChest::Open, which builds its row from the held
        // counts and closes itself when nothing is held.
        AddChest(type, 1, false);
        OnHide();
        GameController* game = GetGameController();
        if (game && game->DialogController)
            if (auto* shop = game->DialogController->Get<DialogChestShop>(DialogId::DialogChestShop);
                shop && shop->isShowing())
                shop->OnHide();
        // No slide along the row: the dialog starts directly at the bought chest.
        OpenChest::Open(type, false);
    });
}

}  // namespace dv
