#pragma once

#include "shell/BaseController.h"

namespace dv {

// Shows the current mine's name ("煤矿") on the label of its object.
class MineNameLabelController : public BaseController {
protected:
    void Start() override;
};

}  // namespace dv
