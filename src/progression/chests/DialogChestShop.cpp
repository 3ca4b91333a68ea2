/*
 * Shows the chest offers under the player's super-cash balance. Each showing refreshes the offers
 * and the balance, and a callback on the central game object keeps the balance current after that.
 * The offers handle their own purchases; this dialog handles only the way on to the super-cash
 * hub.
 */
#include "progression/chests/DialogChestShop.h"

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/TextKey.h"
#include "engine/ui/Button.h"
#include "progression/chests/DialogChestItem.h"
#include "shell/BackgroundDialog.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {

void DialogChestShop::Describe(PropertyTable<DialogChestShop>& t) {
    using D = DialogChestShop;
    t.Add("TitleText", &D::TitleText)
        .Add("SuperCashText", &D::SuperCashText)
        .Add("ButtonSuperShop", &D::ButtonSuperShop)
        .Add("Items", &D::Items);
}

DV_REGISTER_COMPONENT(DialogChestShop);

DialogChestShop* DialogChestShop::Open() {
    GameController* game = GetGameController();
    auto* shop = game && game->DialogController
                     ? game->DialogController->Get<DialogChestShop>(DialogId::DialogChestShop)
                     : nullptr;
    if (shop) shop->OnShow();
    return shop;
}

void DialogChestShop::Awake() {
    BaseDialog::Awake();
    if (ButtonSuperShop) ButtonSuperShop->AddListener(this, [this] { OnClickSuperShop(); });
    // Registered once for the life of the dialog, so a payment made in the confirmation above the
    // shop also updates the balance here.
    if (GameController* game = GetGameController())
        game->OnGlobalSuperCashChangeCallback.Add(this, [this] { UpdateSuperCash(); });
}

void DialogChestShop::OnShow() {
    BaseDialog::OnShow();
    if (BackgroundDialog* background = Background())
        background->SetTitle(std::string(Text(DATA_TEXT::CHEST::SHOP_TITLE)));
    // Offers are refilled at each showing, so their names and prices follow the current tables and
    // language.
    for (const Handle<DialogChestItem>& item : Items)
        if (item) item->UpdateData();
    UpdateSuperCash();
}

void DialogChestShop::UpdateSuperCash() {
    // The plate carries the super-cash gem.
    if (SuperCashText)
        SuperCashText->SetText(NumberFormatter::MinifyFormat(DataManager::Instance().SuperCash()));
}

void DialogChestShop::OnClickSuperShop() {
    // The mine's super-shop action would show this shop again: its button leads on to the
    // super-cash hub, the one way to the other shops from here.
    GameController* game = GetGameController();
    BaseDialog* hub =
        game && game->DialogController ? game->DialogController->Get(DialogId::DialogSuperShop) : nullptr;
    // Tested before hiding, so that without a hub the shop stays up instead of leaving the player
    // with no dialog.
    if (!hub) return;
    OnHide();
    hub->OnShow();
}

}  // namespace dv
