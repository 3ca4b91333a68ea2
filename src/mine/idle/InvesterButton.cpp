/*
 * Brings the investor's button back after a count of updates; Update shows it, and a tap hides it
 * and opens the dialog.
 */
#include "mine/idle/InvesterButton.h"

#include "data/names/DataResources.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "mine/idle/DialogInvester.h"
#include "services/AudioController.h"
#include "shell/GameController.h"

namespace dv {

DV_REGISTER_COMPONENT(InvesterButton);

void InvesterButton::Init(Button& button) {
    button_ = &button;
    button.AddListener(this, [this] {
        ShowButton(false);
        DialogInvester::Open();
    });
    ShowButton(false);
    countTimes = 0;
}

void InvesterButton::Start() {
    ShowButton(false);
    countTimes = 0;
}

void InvesterButton::Update() {
    // Counts 1 to 10,800 return here and update 10,801 shows the button. A tap does not reset the
    // count, so the wait runs from the last showing.
    if (++countTimes <= kFramesBetweenVisits) return;
    countTimes = 0;
    ShowButton(true);
    if (GameController* game = GetGameController(); game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_ALERT);
}

void InvesterButton::ShowButton(bool shown) {
    if (button_) button_->GetGameObject().SetActive(shown);
}

}  // namespace dv
