#pragma once

#include "model/GroundModel.h"
#include "model/TotalExtractionCalculator.h"

namespace dv {

// The warehouse's cash per second at table rates; counted for idle income only
// while it has a manager.
class GroundTotalExtractionCalculator final : public ITotalExtractionCalculator {
public:
    explicit GroundTotalExtractionCalculator(const GroundModel& ground) : ground_(ground) {}

    double GetTotalExtration() const override { return GetTotalExtration(0); }
    double GetTotalExtration(int levelOffset) const {
        return ground_.IsManagerActive() ? GetPossibleTotalExtration(levelOffset) : 0.0;
    }
    double GetPossibleTotalExtration() const override { return GetPossibleTotalExtration(0); }
    double GetPossibleTotalExtration(int levelOffset) const;

private:
    const GroundModel& ground_;
};

}  // namespace dv
