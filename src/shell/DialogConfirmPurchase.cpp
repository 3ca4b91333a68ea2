/*
 * Fills and runs the dialog that asks before super cash is spent. One OnShow picks the icons and
 * texts from the kind of purchase, the other takes them from the caller; both drop the action of
 * the showing before, so OnClickConfirm has to be set after the call. Confirm, tied to the button
 * in Awake, hides the dialog and runs that action. No super cash is taken here: paying is the
 * action's work.
 */
#include "shell/DialogConfirmPurchase.h"

#include <string>
#include <utility>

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
#include "engine/ui/LayoutGroup.h"
#include "shell/BackgroundDialog.h"

namespace dv {
namespace {

std::string Cost(double superCash) {
    return NumberFormatter::MinifyFormat(superCash);
}

}  // namespace

void DialogConfirmPurchase::Describe(PropertyTable<DialogConfirmPurchase>& t) {
    using D = DialogConfirmPurchase;
    t.Add("TitleText", &D::TitleText)
        .Add("VerticalLayoutGroup", &D::VerticalLayoutGroup)
        .Add("PurchaseIcon", &D::PurchaseIcon)
        .Add("PurchaseLockIcon", &D::PurchaseLockIcon)
        .Add("ButtonConfirm", &D::ButtonConfirm)
        .Add("CashIcon", &D::CashIcon)
        .Add("SkillIcon", &D::SkillIcon)
        .Add("Skillx10Icon", &D::Skillx10Icon)
        .Add("TextDescription", &D::TextDescription)
        .Add("TextConfirm", &D::TextConfirm);
}

DV_REGISTER_COMPONENT(DialogConfirmPurchase);

void DialogConfirmPurchase::Awake() {
    BaseDialog::Awake();
    if (ButtonConfirm) ButtonConfirm->AddListener(this, [this] { Confirm(); });
}

void DialogConfirmPurchase::Confirm() {
    // Hidden before the action runs: if the action shows this dialog again, a later hide would
    // close the new question.
    OnHide();
    // Moved out first: the action may show this dialog again and set a new one.
    std::function<void()> action = std::move(OnClickConfirm);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
    // otherwise a second tap could still find something to run.
    OnClickConfirm = nullptr;
    // With no action set, confirming just closes the dialog.
    if (action) action();
}

void DialogConfirmPurchase::ShowPicture(std::string_view path, float scale) {
    if (!PurchaseIcon) return;
    PurchaseIcon->SetSprite(std::string(path));
    // The native size comes from the sprite just set, so this must follow SetSprite; the scale
    // then applies on top of it.
    PurchaseIcon->SetNativeSize();
    PurchaseIcon->GetTransform().SetLocalScale(scale);
}

// Works in two passes: the flags switch each optional part on or off, then the switch fills the
// parts in use. A boost without `item`, or a skill point without `skill`, leaves the confirm text
// empty.
void DialogConfirmPurchase::OnShow(double superCashCost, SpendSuperCashType kind,
                                   const ItemsEntity::Param* item, const SkillPointOffer* skill) {
    BaseDialog::OnShow();
    // An earlier question may have been closed unanswered; its action must not run for this
    // purchase.
    OnClickConfirm = nullptr;
    const std::string title(Text(DATA_TEXT::DIALOG_PURCHASE::CONFIRM_TITLE));
    if (TitleText) TitleText->SetText(title);
    if (BackgroundDialog* background = Background()) background->SetTitle(title);

    // The flags carry the null checks: `instantCash` reads `item` only once `boost` has shown that
    // there is one.
    const bool boost = kind == SpendSuperCashType::PurchaseBoostItem && item;
    const bool instantCash = boost && item->ItemType == static_cast<int>(ItemType::InstantCash);
    const bool skillPoint = kind == SpendSuperCashType::PurchaseSkillPoint && skill;
    SetActive(PurchaseLockIcon.Get(), kind == SpendSuperCashType::UnlockTierRock);
    SetActive(TextDescription, boost);
    if (VerticalLayoutGroup) VerticalLayoutGroup->SetSpacing(boost ? 20.f : 0.f);
    SetActive(CashIcon, instantCash);
    SetActive(SkillIcon, skillPoint);
    SetActive(Skillx10Icon.Get(), false);
    // Instant cash and skill points have an icon with its own text, so the plain picture gives way
    // to it.
    SetActive(PurchaseIcon, !instantCash && !skillPoint);

    std::string confirm;
    switch (kind) {
        case SpendSuperCashType::UnlockMineShaft:
            ShowPicture(DATA_RESOURCES::IMAGE::PURCHASE_MINE, 1);
            confirm = FormatText(DATA_TEXT::CONFIRM_BUY_SHAFT, Cost(superCashCost));
            break;
        case SpendSuperCashType::UnlockTierRock:
            ShowPicture(DATA_RESOURCES::IMAGE::PURCHASE_SHAFT, 1);
            confirm = FormatText(DATA_TEXT::CONFIRM_BREAK_TIER_ROCK, Cost(superCashCost));
            break;
        case SpendSuperCashType::PurchaseBoostItem:
            if (!item) break;
            if (instantCash) {
                const auto seconds = static_cast<double>(item->InstantCashTime);
                if (CashIcon) CashIcon->SetText(CoinStringByInstantTime(seconds));
                confirm = FormatText(DATA_TEXT::CONFIRM_BUY_INSTANT_CASH, Cost(superCashCost));
                if (TextDescription)
                    TextDescription->SetText(
                        FormatText(DATA_TEXT::CONFIRM_BUY_INSTANT_CASH_DETAIL,
                                   NumberFormatter::MinifyFormat(CashFromInstantTime(seconds)) + " " +
                                       CurrentCashSprite()));
            } else {
                // The texts get the factor as a formatted string, while the picture lookup below
                // gets it cut to a whole number: 2.5 would ask for the picture of 2.
                const std::string factor =
                    NumberFormatter::MinifyIncomeFactor(item->CompleteIncomeIncreaseFactor);
                ShowPicture(DataUtils::GetItemBoostImage(static_cast<int>(item->CompleteIncomeIncreaseFactor),
                                                         item->ActiveTimeSeconds),
                            1);
                confirm = FormatText(DATA_TEXT::CONFIRM_BUY_BOOST_ITEM, factor, Cost(superCashCost));
                if (TextDescription)
                    TextDescription->SetText(
                        FormatText(DATA_TEXT::CONFIRM_BUY_BOOST_ITEM_DETAIL, factor,
                                   NumberFormatter::FormatTimeString(item->ActiveTimeSeconds, false)));
            }
            break;
        case SpendSuperCashType::PurchaseSkillPoint:
            if (!skill) break;
            if (SkillIcon) SkillIcon->SetText(skill->itemText);
            SetActive(Skillx10Icon.Get(), skill->tenPack);
            // The pack size is appended to the row's own text: an offer whose text is "X" reads
            // "X10" for the pack of ten and "X1" otherwise.
            confirm = FormatText(DATA_TEXT::CONFIRM_BUY_SKILL_POINT,
                                 skill->itemText + (skill->tenPack ? "10" : "1"), Cost(superCashCost));
            break;
        case SpendSuperCashType::None:
            break;
    }
    // Set even when empty, so the text of an earlier showing does not stay.
    if (TextConfirm) TextConfirm->SetText(confirm);
}

// The dialog object is kept between showings, so the icons that a purchase question may have
// switched on are switched off here.
void DialogConfirmPurchase::OnShow(std::string_view title, std::string_view topText,
                                   std::string_view bottomText, std::string_view imageURL, float scale) {
    BaseDialog::OnShow();
    OnClickConfirm = nullptr;
    if (TitleText) TitleText->SetText(std::string(title));
    if (BackgroundDialog* background = Background()) background->SetTitle(title);
    SetActive(PurchaseLockIcon.Get(), false);
    SetActive(Skillx10Icon.Get(), false);
    SetActive(SkillIcon, false);
    SetActive(CashIcon, false);
    SetActive(TextDescription, true);
    if (TextDescription) TextDescription->SetText(std::string(topText));
    if (TextConfirm) TextConfirm->SetText(std::string(bottomText));
    SetActive(PurchaseIcon, true);
    ShowPicture(imageURL, scale);
}

}  // namespace dv
