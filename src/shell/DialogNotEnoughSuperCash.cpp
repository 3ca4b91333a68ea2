#include "shell/DialogNotEnoughSuperCash.h"

#include "data/names/DataText.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "shell/BackgroundDialog.h"

namespace dv {

void DialogNotEnoughSuperCash::Describe(PropertyTable<DialogNotEnoughSuperCash>& t) {
    t.Add("TitleText", &DialogNotEnoughSuperCash::TitleText)
        .Add("ButtonWatchAd", &DialogNotEnoughSuperCash::ButtonWatchAd);
}

DV_REGISTER_COMPONENT(DialogNotEnoughSuperCash);

void DialogNotEnoughSuperCash::Awake() {
    BaseDialog::Awake();
    // The advert bridge is not in the game yet. Until it is, the button stays
    // disabled: granting the 2000 super cash without an advert watched would
    // be a free reward. Once the bridge lands, the button asks it for `adId_`
    // and, on its answer, hides this dialog and adds kAdvertSuperCash.
    if (ButtonWatchAd) ButtonWatchAd->SetInteractable(false);
}

void DialogNotEnoughSuperCash::OnShow() {
    BaseDialog::OnShow();
    OnSetTitle(DATA_TEXT::DIALOG_NOT_ENOUGH_SUPER_CASH_TITLE);
}

void DialogNotEnoughSuperCash::OnSetTitle(std::string_view title) {
    if (TitleText) TitleText->SetText(std::string(title));
    if (BackgroundDialog* background = Background()) background->SetTitle(title);
}

void DialogNotEnoughSuperCash::OnSetADID(std::string_view adId) {
    adId_ = adId;
}

std::string DialogNotEnoughSuperCash::Title() const {
    return TitleText ? TitleText->Text() : std::string();
}

}  // namespace dv
