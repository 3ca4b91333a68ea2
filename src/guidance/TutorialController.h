#pragma once

#include "shell/BaseController.h"

namespace dv {

// The first-play tutorial. A component of the central game object; its steps come with the tutorial.
class TutorialController : public BaseController {};

}  // namespace dv
