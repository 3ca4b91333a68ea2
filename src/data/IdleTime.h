#pragma once

#include <cstdint>

namespace dv {

// Whole seconds of idle time between a saved stamp and now, at most 30 days.
// A clock set back (or a daylight-saving fall-back) gives 0, never a negative
// time that would take cash away from the player.
int64_t IdleSeconds(int64_t sinceTicks, int64_t nowTicks);

}  // namespace dv
