#pragma once

#include "shell/BaseController.h"

namespace dv {

// Coins flying to a currency icon. A component of the central game object; the flight comes with the rewards.
class CashFlyEffect : public BaseController {};

}  // namespace dv
