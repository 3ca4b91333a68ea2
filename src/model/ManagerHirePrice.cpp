/*
 * Prices a manager hire from a list of first prices per area, a growth factor beyond the list and
 * a percentage reduction applied last.
 */
#include "model/ManagerHirePrice.h"

#include <cmath>

#include "data/names/MiscParams.h"
#include "model/PercentReduction.h"

namespace dv {

double CalculateManagerCost(ManagerArea area, int buyOrder, double managerCostBoostPercent) {
    namespace misc = MISC_PARAMS;
    const bool corridor = area == ManagerArea::Corridor;
    const auto& first = corridor                      ? misc::CORRIDOR_MANAGER_COST_INIT
                        : area == ManagerArea::Ground ? misc::GROUND_MANAGER_COST_INIT
                                                      : misc::ELEVATOR_MANAGER_COST_INIT;
    const double growth = corridor                      ? misc::CORRIDOR_MANAGER_COST_FACTOR
                          : area == ManagerArea::Ground ? misc::GROUND_MANAGER_COST_FACTOR
                                                        : misc::ELEVATOR_MANAGER_COST_FACTOR;
    const int last = static_cast<int>(first.size()) - 1;
    // With five listed prices `last` is 4: order 4 costs `first[4]`, and order 6 costs `first[4]`
    // times the growth factor squared. A negative order gets the first price, which keeps the
    // index in range.
    const double base = buyOrder < 0       ? first[0]
                        : buyOrder <= last ? first[buyOrder]
                                           : first[last] * std::pow(growth, buyOrder - last);
    return base * ReductionFactor(managerCostBoostPercent);
}

}  // namespace dv
