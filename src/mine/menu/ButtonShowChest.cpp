/*
 * Keeps the mine's chest button in step with the number of chests held. Start hooks the tap and
 * the chest callback, then refreshes once by hand so that the first count does not wait for a
 * change.
 */
#include "mine/menu/ButtonShowChest.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/OpenChest.h"
#include "shell/GameController.h"

namespace dv {

void ButtonShowChest::Describe(PropertyTable<ButtonShowChest>& t) {
    t.Add("ButtonHighlight", &ButtonShowChest::ButtonHighlight).Add("CountText", &ButtonShowChest::CountText);
}

DV_REGISTER_COMPONENT(ButtonShowChest);

void ButtonShowChest::Start() {
    if (ButtonHighlight) ButtonHighlight->AddListener(this, [this] { OnClick(); });
    if (GameController* game = GetGameController())
        game->OnMineChestChangeCallback.Add(this, [this] { OnChestChange(); });
    OnChestChange();
}

void ButtonShowChest::OnChestChange() {
    const int count = ChestController::ChestCount();
    // With no chests the button's object is inactive and cannot be tapped; the label is still
    // written, as 0.
    if (ButtonHighlight) ButtonHighlight->GetGameObject().SetActive(count > 0);
    if (CountText) CountText->SetText(std::to_string(count));
}

void ButtonShowChest::OnClick() {
    OpenChest::OpenFirstHeld();
}

}  // namespace dv
