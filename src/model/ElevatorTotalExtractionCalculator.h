#pragma once

#include <functional>

#include "model/ElevatorModel.h"
#include "model/TotalExtractionCalculator.h"

namespace dv {

// The elevator's ore per second at table rates, serving the mine's bought
// shafts; counted for idle income only while it has a manager.
class ElevatorTotalExtractionCalculator final : public ITotalExtractionCalculator {
public:
    ElevatorTotalExtractionCalculator(const ElevatorModel& elevator,
                                      std::function<int()> numberActiveCorridor)
        : elevator_(elevator), numberActiveCorridor_(std::move(numberActiveCorridor)) {}

    double GetTotalExtration() const override { return GetTotalExtration(0); }
    double GetTotalExtration(int levelOffset) const {
        return elevator_.IsManagerActive() ? GetPossibleTotalExtration(levelOffset) : 0.0;
    }
    double GetPossibleTotalExtration() const override { return GetPossibleTotalExtration(0); }
    double GetPossibleTotalExtration(int levelOffset) const;

private:
    const ElevatorModel& elevator_;
    std::function<int()> numberActiveCorridor_;
};

}  // namespace dv
