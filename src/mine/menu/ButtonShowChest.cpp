#include "mine/menu/ButtonShowChest.h"

#include <string>

#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/OpenChest.h"
#include "shell/GameController.h"
#include "shell/Tutorial.h"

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
    if (ButtonHighlight) ButtonHighlight->GetGameObject().SetActive(count > 0);
    if (CountText) CountText->SetText(std::to_string(count));
    // A new player's first chest (the one the second shaft brings) is pointed out until one is opened.
    const SavegameData& save = DataManager::Instance().SavegameData();
    if (count > 0 && ButtonHighlight && ButtonHighlight->GetGameObject().ActiveInHierarchy() &&
        save.CurrentMineUnlocked == 0 && !save.HasOpenTutorialChest)
        Tutorial::Create(TutorialType::OpenFirstChest, ButtonHighlight->GetGameObject(), {true, 1.35f});
}

void ButtonShowChest::OnClick() {
    Tutorial::Remove(TutorialType::OpenFirstChest);
    OpenChest::OpenFirstHeld();
}

}  // namespace dv
