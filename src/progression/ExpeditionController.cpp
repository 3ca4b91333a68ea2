/*
 * Registers the expedition component with the engine's component registry.
 */
#include "progression/ExpeditionController.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(ExpeditionController);

}  // namespace dv
