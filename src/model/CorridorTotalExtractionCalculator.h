#pragma once

#include <map>
#include <memory>

#include "model/CorridorModel.h"
#include "model/TotalExtractionCalculator.h"

namespace dv {

// A shaft's ore per second at level + `levelOffset`, straight from the table
// with the mine's factors: no manager skill and no laboratory factor.
double CalculateCorridorCompleteGainPerSecond(const CorridorModel& corridor, int levelOffset);

// The managed shafts' ore per second at table rates.
class CorridorTotalExtractionCalculator final : public ITotalExtractionCalculator {
public:
    using CorridorModels = std::map<int, std::unique_ptr<CorridorModel>>;

    explicit CorridorTotalExtractionCalculator(const CorridorModels& corridorModels)
        : corridorModels_(corridorModels) {}

    double GetTotalExtration() const override { return GetTotalExtration(false); }
    // Shafts have no "possible" total apart from the managed one.
    double GetPossibleTotalExtration() const override { return GetTotalExtration(false); }
    double GetTotalExtration(bool ignoreManager) const;

private:
    const CorridorModels& corridorModels_;
};

}  // namespace dv
