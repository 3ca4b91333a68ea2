#pragma once

#include <cmath>
#include <limits>

namespace dv::MathUtils {

// True only for +0 and -0: nothing is smaller than the smallest subnormal.
constexpr bool CompareDoubleToZero(double number) {
    return (number < 0 ? -number : number) < std::numeric_limits<double>::denorm_min();
}

// True for strictly positive numbers; -0 and NaN are not.
constexpr bool CompareDoubleBiggerThanZero(double number) {
    return number > 0;
}

}  // namespace dv::MathUtils
