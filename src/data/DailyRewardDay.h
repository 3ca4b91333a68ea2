#pragma once

#include "engine/Ticks.h"

namespace dv {

// The daily reward goes by the local calendar: the next one is due on the first date after the
// last collection's, whatever the hour (23:59 and then 00:01 are two days). A clock set back before
// the last collection's date grants nothing until the date passes it again: going by equality
// alone, every turn of the clock back and forth would hand out another reward.
// `last` 0: never collected.
bool DailyRewardDue(Ticks last, Ticks now);

// The cycle position after collecting day `cycle`: one forward, wrapping after the last of `days`
// table days. A position outside the table (a save from a longer one) is brought into it first.
int NextDailyRewardCycle(int cycle, int days);

}  // namespace dv
