/*
 * Offers a manager for sale at two prices and carries out the sale. OnShow fills in the texts and
 * keeps the hire price; both buttons end in OnSellManager, which closes the dialog, runs the
 * callback and pays only if that succeeds. The callback is used up by the first attempt, so it has
 * to be set again for each showing.
 */
#include "mine/managers/DialogManagerSell.h"

#include <utility>

#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/AdPlacement.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "mine/managers/ManagerEffectText.h"
#include "mine/managers/ManagerLook.h"
#include "model/ManagerRoster.h"
#include "shell/AdButtonController.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {

void DialogManagerSell::Describe(PropertyTable<DialogManagerSell>& t) {
    using D = DialogManagerSell;
    t.Add("TitleText", &D::TitleText)
        .Add("PriceText", &D::PriceText)
        .Add("AdPriceText", &D::AdPriceText)
        .Add("ManagerName", &D::ManagerName)
        .Add("ManagerType", &D::ManagerType)
        .Add("ManagerDescription", &D::ManagerDescription)
        .Add("ManagerAvatarFrame", &D::ManagerAvatarFrame)
        .Add("ManagerAvatar", &D::ManagerAvatar)
        .Add("ButtonSellNormal", &D::ButtonSellNormal)
        .Add("ButtonSellWithAd", &D::ButtonSellWithAd);
}

DV_REGISTER_COMPONENT(DialogManagerSell);

void DialogManagerSell::Awake() {
    BaseDialog::Awake();
    if (BackgroundDialog* background = Background())
        background->SetTitle(Text(DATA_TEXT::MANAGER_DIALOG::SELL_TITLE), true);
    if (TitleText) TitleText->SetTextKey(DATA_TEXT::DIALOG_SELL_MANAGER_TITLE);
    if (ButtonSellNormal) ButtonSellNormal->AddListener(this, [this] { SellNormal(); });
    if (AdButtonController* ad = ButtonSellWithAd.Get()) {
        ad->AdID = std::string(AD_PLACEMENT::ActiveManagerSell);
        ad->OnClickCallback = [this] { SellAfterAdvert(); };
    }
}

void DialogManagerSell::OnShow(double cash, const std::string& name, const ManagerEntity::Param& row,
                               ManagerArea area) {
    BaseDialog::OnShow();
    // Both buttons work out their payment from this value when tapped: 1000 pays 500 at once, or
    // 1000 after the advert.
    PriceCash = cash;
    const std::string sprite = CurrentCashSprite();
    if (PriceText)
        PriceText->SetText(sprite + " " +
                           NumberFormatter::MinifyFormat(ManagerRoster::SalePrice(cash, false)));
    if (AdButtonController* ad = ButtonSellWithAd.Get()) {
        // The advert button puts its own text back every frame: the price goes in as that text.
        ad->SetCaption([price = sprite + " " + NumberFormatter::MinifyFormat(ManagerRoster::SalePrice(cash, true))] {
            // The closure owns its copy of the text, so the caption stays valid after OnShow
            // returns.
            return price;
        });
    }
    if (ManagerName) ManagerName->SetText(name);
    ShowManagerLook(area, &row, ManagerAvatarFrame.Get(), ManagerAvatar.Get(), ManagerType.Get());
    if (ManagerDescription) ManagerDescription->SetText(ManagerEffectText(row));
}

void DialogManagerSell::OnSellManager(double price) {
    // Taken first: a second tap, or an advert answered twice, sells nothing more.
    std::function<bool()> sell = std::move(OnSellManagerCallback);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly; a
    // second call then stops at the check below.
    OnSellManagerCallback = nullptr;
    // The dialog closes whatever the outcome, also when the sale is refused.
    OnHide();
    // The callback is tested before it is called, because calling an empty std::function throws. A
    // refusal ends here, with neither cash nor toast.
    if (!sell || !sell()) return;
    AddCash(price);
    if (GameController* game = GetGameController(); game && game->ToastController)
        game->ToastController->StartToast(
            FormatText(DATA_TEXT::MANAGER_DIALOG::SOLD_TOAST,
                       CurrentCashSprite() + " " + NumberFormatter::MinifyFormat(price)));
}

}  // namespace dv
