/*
 * Runs one toast at a time on the message bar. StartToast cancels what the last toast left
 * running, sets the new text, opens the bar and hands over to ShowFor, the routine that hides the
 * bar when its time is up. Whether a toast is showing is read from the bar's own active state, so
 * there is no separate flag to keep in step.
 */
#include "shell/ToastController.h"

#include "data/names/DataResources.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "services/AudioController.h"
#include "shell/GameController.h"

namespace dv {

void ToastController::Describe(PropertyTable<ToastController>& t) {
    t.Add("ToastText", &ToastController::ToastText)
        .Add("tweenTime", &ToastController::tweenTime_)
        .Add("tweenDuration", &ToastController::tweenDuration_);
}

void ToastController::StartToast(std::string text) {
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    // Left running, the old routine would hide the bar in the middle of the new toast.
    scheduler.Stop(routine_);
    ToastTween.Kill();
    if (ToastText) ToastText->SetText(std::move(text));
    GameObject& bar = GetGameObject();
    bar.GetTransform().SetLocalScale({bar.GetTransform().LocalScale().x, 0.f});
    bar.SetActive(true);
    if (GameController* game = GetGameController(); game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_ALERT);
    routine_ = scheduler.Start(*this, ShowFor());
}

Routine ToastController::ShowFor() {
    GameObject& bar = GetGameObject();
    // With the defaults the wait is 4 - 2 * 0.5 = 3 seconds, the first half second of it spent
    // opening.
    ToastTween = Scheduler::Of(GetWorld()).Scale(bar, {bar.GetTransform().LocalScale().x, 1.f}, tweenTime_);
    // The opening counts into the time shown.
    co_await WaitSeconds(tweenDuration_ - 2 * tweenTime_);
    bar.SetActive(false);
}

bool ToastController::Showing() const {
    return GetGameObject().ActiveInHierarchy();
}

const std::string& ToastController::Text() const {
    static const std::string kNone;
    return ToastText ? ToastText->Text() : kNone;
}

DV_REGISTER_COMPONENT(ToastController);

}  // namespace dv
