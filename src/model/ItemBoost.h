#pragma once

#include "data/OrderedMap.h"
#include "engine/Ticks.h"

namespace dv {

// The boost items as saved: by multiple, their end and start stamps.
struct ItemBoostMaps {
    OrderedMap<double, Ticks>& ends;
    OrderedMap<double, Ticks>& starts;
};

// Using an item of multiple `m` lasting `seconds`: a new boost starts now, a running one of the same
// multiple is lengthened (two x2 items make one longer x2 boost, not x4). One that has ended but is
// still saved starts again from now, so an old end never swallows the item's time.
void UseItemBoost(ItemBoostMaps items, double m, double seconds, Ticks now);

}  // namespace dv
