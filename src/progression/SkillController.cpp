/*
 * Registers the skill component with the engine's component registry.
 */
#include "progression/SkillController.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(SkillController);

}  // namespace dv
