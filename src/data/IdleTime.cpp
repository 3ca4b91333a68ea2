#include "data/IdleTime.h"

#include <algorithm>

#include "data/names/Const.h"
#include "engine/Ticks.h"

namespace dv {

int64_t IdleSeconds(int64_t sinceTicks, int64_t nowTicks) {
    if (nowTicks <= sinceTicks) return 0;
    // Unsigned so that a wild stamp from a damaged save cannot overflow.
    const uint64_t elapsed = static_cast<uint64_t>(nowTicks) - static_cast<uint64_t>(sinceTicks);
    return static_cast<int64_t>(std::min<uint64_t>(elapsed / kTicksPerSecond, CONST::IDLE_MAX_SECONDS));
}

}  // namespace dv
