/*
 * Registers the tutorial controller as a component; it has no behaviour here.
 */
#include "guidance/TutorialController.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(TutorialController);

}  // namespace dv
