/*
 * Offers super cash for a watched advert and pays it when the answer comes. Open finds the dialog
 * and shows it; from there the plain button just hides it, while the advert's callback runs
 * CollectWithAdvert, which hides, pays, saves and then plays the effects. The offer is not kept in
 * the save, so a plain close has nothing to settle.
 */
#include "mine/idle/DialogInvester.h"

#include <string>

#include "data/CoinType.h"
#include "data/DataManager.h"
#include "data/ItemType.h"
#include "data/names/AdPlacement.h"
#include "data/names/DataResources.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "shell/AdButtonController.h"
#include "services/AudioController.h"
#include "shell/CashFlyEffect.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {

void DialogInvester::Describe(PropertyTable<DialogInvester>& t) {
    t.Add("TextCash", &DialogInvester::TextCash)
        .Add("ButtonCollect", &DialogInvester::ButtonCollect)
        .Add("ButtonCollect2", &DialogInvester::ButtonCollect2)
        .Add("mGetSuperCash", &DialogInvester::mGetSuperCash);
}

DV_REGISTER_COMPONENT(DialogInvester);

DialogInvester* DialogInvester::Open() {
    GameController* game = GetGameController();
    if (!game || !game->DialogController) return nullptr;
    auto* dialog = game->DialogController->Get<DialogInvester>(DialogId::DialogInvester);
    if (dialog) dialog->OnShow();
    return dialog;
}

void DialogInvester::Awake() {
    BaseDialog::Awake();
    if (ButtonCollect) ButtonCollect->AddListener(this, [this] { OnHide(); });
    if (!ButtonCollect2) return;
    AdButtonController* advert = ButtonCollect2->GetGameObject().GetComponent<AdButtonController>();
    // Added only when the button has none, so a controller set up beforehand is kept.
    if (!advert) advert = ButtonCollect2->GetGameObject().AddComponent<AdButtonController>();
    advert->AdID = std::string(AD_PLACEMENT::ActiveInvester);
    advert->OnClickCallback = [this] { CollectWithAdvert(); };
}

void DialogInvester::OnShow() {
    BaseDialog::OnShow();
    // Read from the field that CollectWithAdvert pays, so the figure shown is the figure paid.
    if (TextCash) TextCash->SetText(std::to_string(mGetSuperCash));
}

void DialogInvester::CollectWithAdvert() {
    OnHide();
    AddSuperCash(mGetSuperCash);
    // Written at once: an advert's reward must not hang on the next pause.
    DataManager::Instance().Savegame();
    GameController* game = GetGameController();
    // The reward is paid and saved by now, so a missing game object costs only the coins and the
    // sound.
    if (!game) return;
    if (game->CashFlyEffect && ButtonCollect2)
        game->CashFlyEffect->StartEff(CoinType::SuperCash, &ButtonCollect2->GetGameObject(),
                                      ItemType::AddSuperCash, 0);
    if (game->AudioController) game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_TIENBAY);
}

}  // namespace dv
