/*
 * Registers the canvas type by name so template files can use it.
 */
#include "engine/Canvas.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(Canvas);

}  // namespace dv
