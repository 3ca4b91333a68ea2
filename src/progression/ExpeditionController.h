#pragma once

#include "shell/BaseController.h"

namespace dv {

// Expeditions. A component of the central game object; expeditions come later.
class ExpeditionController : public BaseController {};

}  // namespace dv
