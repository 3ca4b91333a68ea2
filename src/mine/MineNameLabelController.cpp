/*
 * Writes the current mine's name on its object's label once, at start, from the saved continent
 * and mine index, which pick an entry in a table of names.
 */
#include "mine/MineNameLabelController.h"

#include <string>

#include "data/DataManager.h"
#include "data/names/DataText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"

namespace dv {

void MineNameLabelController::Start() {
    auto* label = GetGameObject().GetComponent<RichTextLabel>();
    if (!label) return;
    const dv::SavegameData& save = DataManager::Instance().SavegameData();
    const auto& names = DATA_TEXT::MINES::CONTINENT_MINES;
    const auto continent = static_cast<size_t>(save.CurrentContinent());
    const auto index = static_cast<size_t>(save.CurrentMineIndex());
    // A negative saved value would turn huge in the cast to size_t, so these upper bounds reject
    // it too. The continent is tested first because the second test indexes with it.
    if (continent >= names.size() || index >= names[continent].size()) return;
    label->SetText(std::string(names[continent][index]) + std::string(DATA_TEXT::MINES::MINE));
}

DV_REGISTER_COMPONENT(MineNameLabelController);

}  // namespace dv
