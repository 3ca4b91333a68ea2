/*
 * Registers the chest component with the engine's component registry.
 */
#include "progression/ChestController.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(ChestController);

}  // namespace dv
