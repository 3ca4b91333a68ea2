/*
 * Offers a free boost and an advert boost and hands the chosen length to the ExpeditionController,
 * which decides whether it is accepted. Both buttons end in Boost. The dialog keeps no cooldown of
 * its own: Update asks the controller and shows either the buttons or the countdown, and
 * NextFrameNeeded asks for a frame only when that display would change.
 */
#include "progression/expeditions/DialogExpeditionBoost.h"

#include <string>

#include "data/NumberFormatter.h"
#include "data/names/AdPlacement.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "progression/expeditions/ExpeditionController.h"
#include "services/AnalyticController.h"
#include "shell/AdButtonController.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"

namespace dv {
namespace {

std::string Minus(Ticks ticks) {
    return "-" + NumberFormatter::FormatTimeString(ticks / kTicksPerSecond, false);
}

}  // namespace

void DialogExpeditionBoost::Describe(PropertyTable<DialogExpeditionBoost>& t) {
    using D = DialogExpeditionBoost;
    t.Add("TitleText", &D::TitleText)
        .Add("ButtonGroup", &D::ButtonGroup)
        .Add("ButtonBoost", &D::ButtonBoost)
        .Add("ButtonBoostText", &D::ButtonBoostText)
        .Add("ButtonBoostAd", &D::ButtonBoostAd)
        .Add("TextCooldown", &D::TextCooldown);
}

DV_REGISTER_COMPONENT(DialogExpeditionBoost);

void DialogExpeditionBoost::Awake() {
    BaseDialog::Awake();
    if (ButtonBoost) ButtonBoost->AddListener(this, [this] { OnClickBoost(); });
    if (ButtonBoostAd) {
        GameObject& object = ButtonBoostAd->GetGameObject();
        advert_ = object.GetComponent<AdButtonController>();
        // Reuses the component if the button already has one. The tap then reaches this dialog
        // through OnClickCallback, not through a listener as on the free button.
        if (!advert_) advert_ = object.AddComponent<AdButtonController>();
        // The template names no placement for this button; the income boost's is the nearest kind.
        advert_->AdID = std::string(AD_PLACEMENT::ActiveGainDouble);
        advert_->OnClickCallback = [this] { BoostWithAdvert(); };
        advert_->SetCaption([] { return Minus(ExpeditionController::kBoostWithAd); });
    }
    OnLanguageChanged();
}

void DialogExpeditionBoost::OnLanguageChanged() {
    if (TitleText) TitleText->SetTextKey(DATA_TEXT::EXPEDITION::BOOST_TITLE);
    if (BackgroundDialog* background = Background())
        background->SetTitle(Text(DATA_TEXT::EXPEDITION::BOOST_TITLE));
    if (ButtonBoostText) ButtonBoostText->SetText(Minus(ExpeditionController::kBoostFree));
}

void DialogExpeditionBoost::OnShow() {
    BaseDialog::OnShow();
    // Refreshes at once, so the dialog does not open with the buttons or countdown of its last
    // showing.
    Update();
}

void DialogExpeditionBoost::Update() {
    ShowCooldown(ExpeditionController::BoostAvailableIn());
}

void DialogExpeditionBoost::ShowCooldown(Ticks left) {
    SetActive(ButtonGroup, left == 0);
    SetActive(TextCooldown, left > 0);
    // Rounds up, so the countdown does not read zero while a boost is still barred: 2.4 seconds
    // left shows as 3.
    if (left > 0 && TextCooldown)
        TextCooldown->SetText(
            std::string(DATA_RESOURCES::TEXT_SPRITE::CLOCK) + " " +
            NumberFormatter::FormatTimeString((left + kTicksPerSecond - 1) / kTicksPerSecond, true));
}

double DialogExpeditionBoost::NextFrameNeeded(double now) {
    const Ticks left = ExpeditionController::BoostAvailableIn();
    if (left <= 0) return kNoFrameNeeded;
    // The rounded-up text changes when the time left reaches a whole second: at 2.4 seconds the
    // next frame is due in 0.4, at exactly 2 in a full second.
    const Ticks intoSecond = left % kTicksPerSecond;
    return now + SecondsFromTicks(intoSecond == 0 ? kTicksPerSecond : intoSecond);
}

void DialogExpeditionBoost::OnClickBoost() {
    Boost(ExpeditionController::kBoostFree, "normal");
}

void DialogExpeditionBoost::BoostWithAdvert() {
    GameController* game = GetGameController();
    // Logged before the boost is tried, so a watched advert is counted even if the controller then
    // refuses the boost.
    if (game && game->AnalyticController)
        game->AnalyticController->LogEvent("watch_ad", "type", "boost_expedition");
    Boost(ExpeditionController::kBoostWithAd, "withAd");
}

void DialogExpeditionBoost::Boost(Ticks ticks, const char* kind) {
    // The dialog closes whether or not the boost is accepted; the boost event is logged only once
    // the controller has taken it.
    OnHide();
    ExpeditionController* controller = ExpeditionController::Current();
    if (!controller || !controller->BoostExpeditionTime(ticks)) return;
    GameController* game = GetGameController();
    if (game && game->AnalyticController)
        game->AnalyticController->LogEvent("expedition_boost", "boostType", kind);
}

}  // namespace dv
