/*
 * Tells the player that super cash falls short and pays a fixed sum for a watched advert. Awake
 * puts an advert controller on the button and gives it CollectWithAdvert as its callback. The
 * placement id may arrive before or after waking: it is kept in `adId_` and handed on at both
 * moments.
 */
#include "shell/DialogNotEnoughSuperCash.h"

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "shell/AdButtonController.h"
#include "shell/BackgroundDialog.h"

namespace dv {

void DialogNotEnoughSuperCash::Describe(PropertyTable<DialogNotEnoughSuperCash>& t) {
    t.Add("TitleText", &DialogNotEnoughSuperCash::TitleText)
        .Add("ButtonWatchAd", &DialogNotEnoughSuperCash::ButtonWatchAd);
}

DV_REGISTER_COMPONENT(DialogNotEnoughSuperCash);

void DialogNotEnoughSuperCash::Awake() {
    BaseDialog::Awake();
    if (!ButtonWatchAd) return;
    GameObject& object = ButtonWatchAd->GetGameObject();
    advert_ = object.GetComponent<AdButtonController>();
    // A controller already on the button is reused; one is added only where the template has none.
    if (!advert_) advert_ = object.AddComponent<AdButtonController>();
    advert_->AdID = adId_;
    advert_->OnClickCallback = [this] { CollectWithAdvert(); };
    // Given as a function, so the text is looked up when the caption is made and not in Awake.
    advert_->SetCaption([] {
        return FormatText(DATA_TEXT::DIALOG_PURCHASE::WATCH_AD_SUPER_CASH,
                          static_cast<long long>(kAdvertSuperCash));
    });
}

void DialogNotEnoughSuperCash::CollectWithAdvert() {
    OnHide();
    AddSuperCash(kAdvertSuperCash);
    // Written at once: an advert's reward must not hang on the next pause.
    DataManager::Instance().Savegame();
}

void DialogNotEnoughSuperCash::OnShow() {
    BaseDialog::OnShow();
    OnSetTitle(DATA_TEXT::DIALOG_NOT_ENOUGH_SUPER_CASH_TITLE);
}

void DialogNotEnoughSuperCash::OnSetTitle(TextKey title) {
    // The label takes the key itself, the background the text it stands for at this moment.
    if (TitleText) TitleText->SetTextKey(title);
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(title));
}

void DialogNotEnoughSuperCash::OnSetADID(std::string_view adId) {
    adId_ = adId;
    if (advert_) advert_->AdID = adId_;
}

std::string DialogNotEnoughSuperCash::Title() const {
    return TitleText ? TitleText->Text() : std::string();
}

}  // namespace dv
