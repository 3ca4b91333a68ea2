#pragma once

#include <functional>

namespace dv {

// Where the warehouse's deliveries go. The mine scene binds these to the
// game's currency operation for the mine's continent, the boost controller's
// total factor and the mine's saved last-delivery time.
struct WarehouseSink {
    std::function<void(double cash)> addCash;
    // 1 while no boost runs.
    std::function<double()> totalBoostFactor = [] { return 1.0; };
    // Restarts the mine's idle clock: its last-delivery time becomes now.
    std::function<void()> stampDelivery;
};

}  // namespace dv
