/*
 * Copies the saved notation into the number formatter; a switch updates both before the world's
 * texts are rewritten, so they come out in the new one.
 */
#include "shell/NotationSetting.h"

#include "data/DataManager.h"
#include "engine/World.h"

namespace dv {

void UseStartNotation() {
    NumberFormatter::UseNotation(DataManager::Instance().SettingData().Notation());
}

void SwitchNotation(World& world, NumberFormatter::Notation notation) {
    NumberFormatter::UseNotation(notation);
    DataManager::Instance().SettingData().SetNotation(notation);
    world.RewriteTexts();
}

}  // namespace dv
