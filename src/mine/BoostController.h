#pragma once

#include "shell/BaseController.h"

namespace dv {

// Income boosts of the mine. A component of the central game object; the boosts themselves come with the mine
// scene.
class BoostController : public BaseController {};

}  // namespace dv
