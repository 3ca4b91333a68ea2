#include "shell/BaseController.h"

#include "shell/GameController.h"

namespace dv {

GameController* BaseController::GetGameController() {
    return GameController::Instance();
}

}  // namespace dv
