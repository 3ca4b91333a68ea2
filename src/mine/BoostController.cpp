/*
 * Registers the boost component, which has no behaviour of its own.
 */
#include "mine/BoostController.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(BoostController);

}  // namespace dv
