#pragma once

#include <string>
#include <vector>

#include "data/SavegameData.h"
#include "engine/Ticks.h"

namespace dv {

// How far ahead of the clock a stamp of something already done may lie
// before the clock that wrote it counts as wrong (two devices, a clock set by
// hand a minute off).
inline constexpr Ticks kClockToleranceTicks = 5 * 60 * kTicksPerSecond;

// A device whose date was wrong for a while (ten years ahead, say, then put
// right) leaves stamps in the future: idle cash would then count from a visit
// that has not happened yet and pay nothing for years. Stamps of things done
// (a visit, a login, a reward, the start of a boost, a timer or a skill) that
// lie beyond the tolerance ahead of `now` are moved back to `now`; a boost
// whose start moved keeps the span it had left, and an advert boost never
// ends later than the longest it can run from now. A mine's last visit
// moved back is remembered, so a clock that was wrong now rather than then
// (set back a day and put right again) pays no hour twice. Answers what it moved, for
// the log and the player's notice; a saved game from a right clock is left
// alone.
std::vector<std::string> ResetWrongClock(SavegameData& data, Ticks now);

}  // namespace dv
