#pragma once

#include "shell/BaseController.h"

namespace dv {

// Research-laboratory bonuses. A component of the central game object; the laboratory comes later.
class SkillController : public BaseController {};

}  // namespace dv
