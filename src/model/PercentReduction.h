#pragma once

#include <algorithm>

namespace dv {

// The share of a price or a wait left after a summed percentage reduction. The
// laboratory's reductions add up over nodes; however far the sum grows, a price
// or a time stops at nothing, since a negative price would pay the player and a
// negative wait would end before it began.
constexpr double ReductionFactor(double reductionPercent) {
    return std::max(1.0 - reductionPercent / 100.0, 0.0);
}

}  // namespace dv
