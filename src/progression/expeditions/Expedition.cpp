/*
 * Runs the main expedition dialog and leads from it to the info, offer and boost dialogs. Awake
 * makes one card inside CurrentSlot, gives it its actions and listens to the ExpeditionController.
 * From then on ShowState reads the controller and ShowExpedition switches between card and select
 * group and starts or stops the road. The dialog holds no expedition state itself, so each change
 * is drawn again from the controller.
 */
#include "progression/expeditions/Expedition.h"

#include <string>

#include "data/NumberFormatter.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "effects/RewardBurst.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progression/expeditions/BackgroundExpedition.h"
#include "progression/expeditions/ExpeditionComponent.h"
#include "progression/expeditions/ExpeditionController.h"
#include "shell/BackgroundDialog.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {
namespace {

// Gives null when the game, its dialog controller or the dialog is not there; otherwise the dialog
// is shown before it is returned.
BaseDialog* Show(DialogId id) {
    GameController* game = GameController::Instance();
    BaseDialog* dialog = game && game->DialogController ? game->DialogController->Get(id) : nullptr;
    if (dialog) dialog->OnShow();
    return dialog;
}

}  // namespace

void Expedition::Describe(PropertyTable<Expedition>& t) {
    t.Add("TitleText", &Expedition::TitleText)
        .Add("ButtonInfo", &Expedition::ButtonInfo)
        .Add("ButtonSelect", &Expedition::ButtonSelect)
        .Add("SelectGroup", &Expedition::SelectGroup)
        .Add("CurrentSlot", &Expedition::CurrentSlot)
        .Add("BackgroundPicture", &Expedition::BackgroundPicture)
        .Add("BoostText", &Expedition::BoostText);
}

DV_REGISTER_COMPONENT(Expedition);

Expedition* Expedition::Open() {
    return dynamic_cast<Expedition*>(Show(DialogId::Expedition));
}

ExpeditionComponent* Expedition::Card() const {
    return card_.Get();
}

void Expedition::Awake() {
    BaseDialog::Awake();
    OnLanguageChanged();
    if (ButtonInfo) ButtonInfo->AddListener(this, [] { Show(DialogId::DialogExpInfo); });
    if (ButtonSelect) ButtonSelect->AddListener(this, [] { Show(DialogId::ExpeditionDetail); });
    if (BoostText) {
        // The rest height is read before a tween has moved the label; read in the middle of a
        // rise, it would start the next boost text too high.
        if (auto* rect = BoostText->GetGameObject().GetComponent<RectTransform>())
            boostRestY_ = rect->AnchoredPosition().y;
        BoostText->GetGameObject().SetActive(false);
    }
    if (GameObject* slot = CurrentSlot.Get())
        if (GameObject* made = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::EXPEDITION_COMPONENT, slot)) {
            card_ = made->GetComponent<ExpeditionComponent>();
            if (card_) {
                card_->OnClickBoost = [] { Show(DialogId::DialogExpeditionBoost); };
                card_->OnClickComplete = [this] {
                    ExpeditionController* controller = ExpeditionController::Current();
                    // Checked again at the tap: CompleteExpedition leaves the state Idle, and a
                    // second tap must not play the burst or hide the dialog again.
                    if (!controller || controller->GetExpeditionState() != ExpeditionState::Completed) return;
                    // Stars fly from the card on the effect layer, which stays when the dialog goes; the
                    // rewards then pop up one by one over the mine, not under this dialog.
                    if (card_) RewardBurst::Play(card_->GetGameObject());
                    OnHide();
                    controller->CompleteExpedition();
                };
            }
        }
    if (ExpeditionController* controller = ExpeditionController::Current()) {
        controller->OnExpeditionStateChange.Add(this, [this] {
            // Changes while the dialog is hidden are skipped; OnShow draws the state afresh.
            if (isShowing()) ShowState();
        });
        controller->OnBoostExpeditionTime.Add(this, [this](Ticks ticks) {
            if (isShowing()) PlayBoost(ticks);
        });
    }
}

void Expedition::OnLanguageChanged() {
    if (TitleText) TitleText->SetTextKey(DATA_TEXT::DIALOG_BOOST_EXPEDITION_TITLE);
    if (BackgroundDialog* background = Background())
        background->SetTitle(Text(DATA_TEXT::DIALOG_BOOST_EXPEDITION_TITLE));
    if (isShowing()) ShowState();
}

void Expedition::OnShow() {
    BaseDialog::OnShow();
    ShowState();
}

void Expedition::ShowState() {
    const ExpeditionController* controller = ExpeditionController::Current();
    if (!controller) return;
    const auto& current = controller->CurrentExpedition();
    ShowExpedition(controller->GetExpeditionState(), current ? &*current : nullptr);
}

void Expedition::ShowExpedition(ExpeditionState state, const ExpeditionSavegame* expedition) {
    // Both are needed: a state other than Idle without an expedition falls back to the select
    // group instead of a card with no data.
    const bool current = state != ExpeditionState::Idle && expedition;
    if (ExpeditionComponent* card = card_.Get()) {
        card->GetGameObject().SetActive(current);
        if (current) card->SetData(*expedition, state);
    }
    SetActive(SelectGroup, !current);
    // A completed expedition keeps its card, but the road stands still.
    if (BackgroundExpedition* picture = BackgroundPicture.Get())
        picture->SetRunning(state == ExpeditionState::InProgress);
}

void Expedition::PlayBoost(Ticks ticks) {
    // A boost moves the saved start time and the card works on its own copy, so the card has to be
    // given the new data or it would go on counting from the old start.
    ShowState();
    RichTextLabel* label = BoostText.Get();
    if (!label) return;
    label->SetText("-" + NumberFormatter::FormatTimeString(ticks / kTicksPerSecond, false));
    GameObject& object = label->GetGameObject();
    object.SetActive(true);
    // Ends the rise of an earlier boost, so that two tweens do not move and fade the label
    // together.
    boostTween_.Kill(false);
    // The label may be gone before the tween ends, so the callbacks hold a handle and test it
    // instead of using the raw pointer.
    Handle<RichTextLabel> text(label);
    const float rest = boostRestY_;
    boostTween_ =
        Scheduler::Of(GetWorld())
            .To<float>(
                label, [] { return 0.f; },
                [text, rest](const float& f) {
                    if (!text) return;
                    // Placed from the rest height, not from the current one, so the steps do not
                    // add up: at f = 0.25 the text is 50 units up with alpha 0.75.
                    if (auto* rect = text->GetGameObject().GetComponent<RectTransform>())
                        rect->SetAnchoredPosition({rect->AnchoredPosition().x, rest + kBoostRise * f});
                    Color colour = text->GetColor();
                    colour.a = 1 - f;
                    text->SetColor(colour);
                },
                1.f, TweenDuration)
            .OnComplete(label, [text] {
                if (text) text->GetGameObject().SetActive(false);
            });
}

}  // namespace dv
