/*
 * Draws the saved expedition offer as a list of cards and hands the player's choice to the
 * expedition controller. ShowOffer reads ExpeditionChooseList from the savegame on show, on a
 * language change while visible and after a confirmed refresh, so the dialog holds no copy of the
 * offer, just handles to its cards. A card's position in cards_ equals its index in the offer, and
 * that index is what the start button sends back.
 */
#include "progression/expeditions/ExpeditionDetail.h"

#include <string>

#include "data/DataManager.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "progression/expeditions/ExpeditionComponent.h"
#include "progression/expeditions/ExpeditionController.h"
#include "services/AnalyticController.h"
#include "shell/BackgroundDialog.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {
namespace {

namespace TEXT = DATA_TEXT::EXPEDITION;

constexpr float kRefreshPictureScale = 0.4f;

}  // namespace

void ExpeditionDetail::Describe(PropertyTable<ExpeditionDetail>& t) {
    t.Add("TitleText", &ExpeditionDetail::TitleText)
        .Add("ButtonRefresh", &ExpeditionDetail::ButtonRefresh)
        .Add("ListContent", &ExpeditionDetail::ListContent);
}

DV_REGISTER_COMPONENT(ExpeditionDetail);

void ExpeditionDetail::Awake() {
    BaseDialog::Awake();
    OnLanguageChanged();
    if (ButtonRefresh) ButtonRefresh->AddListener(this, [this] { OnClickRefresh(); });
}

void ExpeditionDetail::OnLanguageChanged() {
    if (TitleText) TitleText->SetTextKey(TEXT::CHOOSE);
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(TEXT::CHOOSE));
    if (isShowing()) ShowOffer();
}

void ExpeditionDetail::OnShow() {
    BaseDialog::OnShow();
    ShowOffer();
    LayOut(GetGameObject());
    if (auto* scroll = GetGameObject().GetComponentInChildren<ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(1);
}

std::vector<ExpeditionComponent*> ExpeditionDetail::Cards() const {
    std::vector<ExpeditionComponent*> shown;
    // Hidden spares and cards that could not be made are skipped, so after a failed creation a
    // position in this result can be lower than the offer index.
    for (const auto& card : cards_)
        if (card && card->GetGameObject().ActiveSelf()) shown.push_back(card.Get());
    return shown;
}

void ExpeditionDetail::ShowOffer() {
    SetActive(ButtonRefresh, ExpeditionController::ExpeditionRefreshAvailable());
    // An empty list to bind to when no offer is saved; every existing card is then hidden.
    static const std::vector<ExpeditionSavegame> kNone;
    const auto& saved = DataManager::Instance().SavegameData().ExpeditionChooseList;
    const std::vector<ExpeditionSavegame>& offer = saved ? *saved : kNone;
    // Cards are added but not removed. Going from 3 cards to an offer of 5 creates indexes 3 and
    // 4; going back to 3 hides those two and keeps them for later.
    if (GameObject* content = ListContent.Get())
        for (size_t i = cards_.size(); i < offer.size(); ++i) {
            GameObject* made = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::EXPEDITION_COMPONENT, content);
            auto* card = made ? made->GetComponent<ExpeditionComponent>() : nullptr;
            if (card) card->OnClickStart = [this, i] { OnClickStart(i); };
            // A null card is stored too. Leaving it out would shift the later cards away from the
            // index their start button captured.
            cards_.emplace_back(card);
        }
    for (size_t i = 0; i < cards_.size(); ++i) {
        ExpeditionComponent* card = cards_[i].Get();
        if (!card) continue;
        card->GetGameObject().SetActive(i < offer.size());
        if (i < offer.size()) card->SetData(offer[i]);
    }
}

void ExpeditionDetail::OnClickStart(size_t index) {
    ExpeditionController* controller = ExpeditionController::Current();
    // The dialog stays open when the controller refuses, for instance while another expedition
    // runs.
    if (controller && controller->StartExpedition(index)) OnHide();
}

void ExpeditionDetail::OnClickRefresh() {
    GameController* game = GetGameController();
    auto* confirm = game && game->DialogController
                        ? game->DialogController->Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase)
                        : nullptr;
    if (!confirm) return;
    confirm->OnShow(Text(TEXT::REFRESH_TITLE), Text(TEXT::REFRESH_UPPER), Text(TEXT::REFRESH_LOWER),
                    DATA_RESOURCES::IMAGE::CASHGAIN_BOOSTED, kRefreshPictureScale);
    // The answer may come after this dialog is gone, so the callback holds a handle it can test
    // instead of a bare pointer.
    Handle<ExpeditionDetail> self(this);
    confirm->OnClickConfirm = [self] {
        ExpeditionController* controller = ExpeditionController::Current();
        // Availability is checked again here because it can change while the confirmation is open.
        if (!self || !controller || !ExpeditionController::ExpeditionRefreshAvailable()) return;
        controller->RefreshExpedition(false);
        DataManager::Instance().Savegame();
        if (GameController* game = GetGameController(); game && game->AnalyticController)
            game->AnalyticController->LogEvent("expedition_refresh");
        if (self->isShowing()) self->ShowOffer();
    };
}

}  // namespace dv
