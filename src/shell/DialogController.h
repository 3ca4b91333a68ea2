#pragma once

#include "shell/BaseController.h"

namespace dv {

// The registry of the game's dialogs, a component of the central game
// object. The dialogs themselves come later.
class DialogController : public BaseController {
public:
    // The back key closes nothing in this game: the answer is always "not handled".
    bool HandleBackButton() { return false; }
};

}  // namespace dv
