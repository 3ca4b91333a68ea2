/*
 * Rebuilds the laboratory percentages from the saved skill levels, then passes them on: managers
 * first, then the game's income model, then the callback's listeners.
 */
#include "progression/SkillController.h"

#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "model/ManagerSkillEffects.h"
#include "shell/GameComponents.h"
#include "shell/GameController.h"

namespace dv {

DV_REGISTER_COMPONENT(SkillController);
DV_GAME_COMPONENT(SkillController);

void SkillController::Awake() {
    OnSkillChanged();
}

void SkillController::OnSkillChanged() {
    const DataManager& data = DataManager::Instance();
    // Assigning through the base reference replaces all the sums together, so nothing of an
    // earlier skill tree survives a reset.
    static_cast<LabPercentages&>(*this) =
        SumLabPercentages(data.SavegameData().SkillSaveGame, data.Tables().SkillDictionary);
    ApplyLabToManagers(*this, ManagerSkillEffects::Instance());
    // After the sums: the idle offer it refreshes reads the advert factor.
    if (GameController* game = GetGameController()) game->UpdateStatIncreaseModel();
    OnLabChangedCallback.Invoke();
}

}  // namespace dv
