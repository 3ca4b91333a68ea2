#pragma once

#include "shell/BaseController.h"

namespace dv {

// Chests and their opening. A component of the central game object; chests come later.
class ChestController : public BaseController {
public:
    // Every watched advert, on any button, may bring a chest. No chests yet, so no chance either.
    void GenerateWatchAdChest() {}
};

}  // namespace dv
