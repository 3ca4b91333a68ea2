/*
 * Runs the super-cash hub, whose buttons are matched to kEntries by position. Awake binds each
 * button to its dialog id, OnShow hides the entries whose dialog is not available, and a tap swaps
 * the hub for the chosen dialog.
 */
#include "progression/shops/DialogSuperShop.h"

#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "services/AnalyticController.h"
#include "shell/BackgroundDialog.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {

void DialogSuperShop::Describe(PropertyTable<DialogSuperShop>& t) {
    t.Add("TitleText", &DialogSuperShop::TitleText).Add("Buttons", &DialogSuperShop::Buttons);
}

DV_REGISTER_COMPONENT(DialogSuperShop);

void DialogSuperShop::Awake() {
    BaseDialog::Awake();
    OnLanguageChanged();
    // Stops at the shorter of the two lists, so a layout with fewer buttons leaves the last
    // entries unbound. The id is captured by value because the loop variable is gone by the time
    // of the tap.
    for (size_t i = 0; i < kEntryCount && i < Buttons.size(); ++i)
        if (Button* button = Buttons[i].Get())
            button->AddListener(this, [this, id = kEntries[i]] { OnClickEntry(id); });
}

void DialogSuperShop::OnLanguageChanged() {
    if (TitleText) TitleText->SetTextKey(DATA_TEXT::SUPER_CASH);
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(DATA_TEXT::SUPER_CASH));
}

void DialogSuperShop::OnShow() {
    BaseDialog::OnShow();
    for (size_t i = 0; i < kEntryCount && i < Buttons.size(); ++i)
        SetActive(Buttons[i], DialogController::IsAvailable(kEntries[i]));
    if (GameController* game = GetGameController(); game && game->AnalyticController)
        game->AnalyticController->LogEvent("click_open_super_cash_shop");
}

// Reports the button's own active flag, and false for an id that is not an entry or has no button.
bool DialogSuperShop::IsEntryShown(DialogId id) const {
    for (size_t i = 0; i < kEntryCount && i < Buttons.size(); ++i)
        if (kEntries[i] == id) return Buttons[i] && Buttons[i]->GetGameObject().ActiveSelf();
    return false;
}

void DialogSuperShop::OnClickEntry(DialogId id) {
    GameController* game = GetGameController();
    if (!game || !game->DialogController) return;
    BaseDialog* dialog = game->DialogController->Get(id);
    if (!dialog) return;
    // Hidden only after the target dialog is found, so a failed lookup leaves the hub open.
    OnHide();
    dialog->OnShow();
}

}  // namespace dv
