/*
 * Shows the price of a skill reset beside the player's super cash, and runs the reset once it is
 * paid for. ShowTexts rebuilds the texts on opening, on a language change and whenever the super
 * cash changes. A confirmation goes through UseSuperCash, whose callback hides the dialog, calls
 * OnConfirmed and then raises a toast. The opener has to set OnConfirmed beforehand, since without
 * it the price is taken and nothing is reset.
 */
#include "progression/lab/DialogResetSkill.h"

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/MiscParams.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {

void DialogResetSkill::Describe(PropertyTable<DialogResetSkill>& t) {
    using D = DialogResetSkill;
    t.Add("TitleText", &D::TitleText)
        .Add("ContentText", &D::ContentText)
        .Add("CurrentSuperCash", &D::CurrentSuperCash)
        .Add("ButtonConfirm", &D::ButtonConfirm);
}

DV_REGISTER_COMPONENT(DialogResetSkill);

void DialogResetSkill::Awake() {
    BaseDialog::Awake();
    if (ButtonConfirm) ButtonConfirm->AddListener(this, [this] { OnClickConfirm(); });
    if (GameController* game = GetGameController())
        game->OnGlobalSuperCashChangeCallback.Add(this, [this] { ShowTexts(); });
}

void DialogResetSkill::OnShow() {
    BaseDialog::OnShow();
    ShowTexts();
}

void DialogResetSkill::OnLanguageChanged() {
    ShowTexts();
}

void DialogResetSkill::ShowTexts() {
    const std::string title(dv::Text(DATA_TEXT::LABORATORY::RESET_TITLE));
    if (TitleText) TitleText->SetText(title);
    if (BackgroundDialog* background = Background()) background->SetTitle(title);
    // The price fills one placeholder: the RESET_PRICE_OPEN text, the super cash sprite, the
    // shortened cost and the closing size tag are joined before FormatText sees them.
    if (ContentText)
        ContentText->SetText(FormatText(DATA_TEXT::DIALOG_RESET_SKILL_CONTENT,
                                        std::string(dv::Text(DATA_TEXT::LABORATORY::RESET_PRICE_OPEN)) +
                                            std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH) + " " +
                                            NumberFormatter::MinifyFormat(MISC_PARAMS::RESET_SKILL_COST) +
                                            "</size>"));
    if (CurrentSuperCash)
        CurrentSuperCash->SetText(std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH) + " " +
                                  NumberFormatter::MinifyFormat(DataManager::Instance().SuperCash()));
}

void DialogResetSkill::OnClickConfirm() {
    // The callback holds a Handle and not a bare this, so if the dialog is gone when the payment
    // completes, it returns before touching a member.
    Handle<DialogResetSkill> self(this);
    UseSuperCash(MISC_PARAMS::RESET_SKILL_COST, SpendSuperCashType::None, [self] {
        if (!self) return;
        self->OnHide();
        if (self->OnConfirmed) self->OnConfirmed();
        if (GameController* game = GetGameController(); game && game->ToastController)
            game->ToastController->StartToast(std::string(dv::Text(DATA_TEXT::LABORATORY::RESET_TOAST)));
    });
}

}  // namespace dv
