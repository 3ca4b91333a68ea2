#pragma once

#include "data/ManagerArea.h"

namespace dv {

// The price of a mine's hire number `buyOrder` (0-based) for `area`: the area's
// five first prices, then geometric growth from the fifth, less the
// laboratory's `ManagerCostBoost` percentage. A sale leaves the next buy order
// as it was, so selling never makes the next hire cheaper.
double CalculateManagerCost(ManagerArea area, int buyOrder, double managerCostBoostPercent);

}  // namespace dv
