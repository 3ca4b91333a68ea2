/*
 * Computes the elevator's rate from raw table values, leaving out the manager's bonus that the
 * model's own stat includes.
 */
#include "model/ElevatorTotalExtractionCalculator.h"

#include "model/StationFormulas.h"

namespace dv {

// The sum is not clamped, so the offset must stay within the table.
double ElevatorTotalExtractionCalculator::GetPossibleTotalExtration(int levelOffset) const {
    const IElevatorData& data = elevator_.Data();
    const int level = elevator_.Level() + levelOffset;
    return ElevatorTransportingPerSecond(numberActiveCorridor_(), data.SpeedInTiersPerSecond(level),
                                         data.Capacity(level, elevator_.StatsIncreaseModel()),
                                         data.LoadingPerSecond(level, elevator_.StatsIncreaseModel()));
}

}  // namespace dv
