/*
 * Registers the web service component with the engine's component registry.
 */
#include "services/APIHelper.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(APIHelper);

}  // namespace dv
