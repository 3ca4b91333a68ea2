#pragma once

#include <cmath>
#include <limits>

namespace dv {

// The pair a bonus container gives one stat: the manager's factor F and the
// laboratory factor S that strengthens it. S' is the laboratory factor the
// "skill effect" part of the bonus uses; it differs from S only for a digger's
// capacity.
struct BonusFactor {
    double factor = 1.0;
    double skillFactor = 1.0;
    double managerSkillFactor = 1.0;

    // A manager acts exactly when its factor is not 1; the laboratory factor on
    // its own never changes a stat.
    bool Acts() const { return std::abs(factor - 1.0) > std::numeric_limits<double>::denorm_min(); }
};

}  // namespace dv
