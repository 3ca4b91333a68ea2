/*
 * Registers the analytics component with the engine's component registry.
 */
#include "services/AnalyticController.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(AnalyticController);

}  // namespace dv
