#include "progression/SkillController.h"

#include "engine/ComponentRegistry.h"
#include "shell/GameComponents.h"

namespace dv {

DV_REGISTER_COMPONENT(SkillController);
DV_GAME_COMPONENT(SkillController);

}  // namespace dv
