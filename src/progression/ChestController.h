#pragma once

#include "shell/BaseController.h"

namespace dv {

// Chests and their opening. A component of the central game object; chests come later.
class ChestController : public BaseController {};

}  // namespace dv
