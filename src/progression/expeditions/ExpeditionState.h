#pragma once

namespace dv {

// Where the current expedition stands; worked out from its saved stamps, never saved itself.
enum class ExpeditionState { Idle = 0, InProgress = 1, Completed = 2 };

}  // namespace dv
