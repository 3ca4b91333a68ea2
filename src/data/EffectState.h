#pragma once

namespace dv {

// Where a manager's timed skill stands: ready to start, running, or resting
// before it can start again.
enum class EffectState { Ready = 0, Active = 1, Cooldown = 2 };

}  // namespace dv
