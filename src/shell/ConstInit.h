#pragma once

#include "shell/BaseController.h"

namespace dv {

// In the boot scene: works out the screen constants (CONST::Screen) from the
// device's screen once, before anything lays itself out by them.
class ConstInit : public BaseController {
protected:
    void Awake() override;
};

}  // namespace dv
