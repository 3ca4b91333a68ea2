#pragma once

#include <vector>

#include "engine/Ticks.h"

namespace dv {

// A boost as the idle extra sees it: a multiple running over [start, end]. A start of 0 is not known.
struct BoostSpan {
    double multiple = 1;
    Ticks start = 0;
    Ticks end = 0;
};

// What one mine earned under boosts while nobody watched it, from its last earning to now.
struct IdleBoostPeriod {
    Ticks lastVisit = 0;  // the idle clock; 0 = never earned
    Ticks now = 0;        // read once by the caller for everything it works out this frame
    double idleRate = 0;  // cash per second
    BoostSpan advert;     // multiple ignored: an advert doubles; end 0 = none
    std::vector<BoostSpan> items;
};

// The cash earned above the plain idle rate. At every moment the income is the highest running item's
// multiple (1 when none), doubled while the advert boost runs; the extra is that less the plain rate.
// Every span is clipped to [the later of the last earning and 30 days ago, now], so nothing is counted
// before the player left, twice, or past the idle cap, and no span is negative. Less than a minute away
// earns nothing, as the idle offer does.
double IdleBoostExtra(const IdleBoostPeriod& period);

// The share of the extra that belongs to the boosts which have ended by `period.now` (end <= now), the
// ones whose records are about to be forgotten. Banking this before the removal and offering
// `IdleBoostExtra` of what is left later pays the same total as one offer over all of them would.
double EndedBoostsExtra(const IdleBoostPeriod& period);

}  // namespace dv
