#pragma once

namespace dv {

// A station kind's throughput per second at table rates, for the idle income.
class ITotalExtractionCalculator {
public:
    virtual ~ITotalExtractionCalculator() = default;
    // Counting only managed stations.
    virtual double GetTotalExtration() const = 0;
    // As if the stations were managed.
    virtual double GetPossibleTotalExtration() const = 0;
};

}  // namespace dv
