#include "shell/DialogController.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(DialogController);

}  // namespace dv
