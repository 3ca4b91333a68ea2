/*
 * Decides by local date whether the daily reward is due, and steps its cycle position.
 */
#include "data/DailyRewardDay.h"

namespace dv {

bool DailyRewardDue(Ticks last, Ticks now) {
    return last == 0 || LocalDateOf(now) > LocalDateOf(last);
}

namespace {

int InRange(int cycle, int days) {
    if (days <= 0) return 0;
    // The remainder takes the sign of `cycle`: with 7 days, -1 stays -1 and becomes 6.
    const int r = cycle % days;
    return r < 0 ? r + days : r;
}

}  // namespace

int NextDailyRewardCycle(int cycle, int days) {
    return InRange(InRange(cycle, days) + 1, days);
}

}  // namespace dv
