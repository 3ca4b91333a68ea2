/*
 * Works out a shaft's percentage of the mine's output and formats it within fixed limits.
 */
#include "mine/overview/MineOverviewShare.h"

#include <algorithm>

#include "data/NumberFormatter.h"

namespace dv {

namespace {
constexpr float kFloor = 0.01f;
constexpr float kCeiling = 99.9f;
}  // namespace

std::string MineOverviewShare(double shaftPerSecond, double minePerSecond) {
    const double share = minePerSecond > 0 ? shaftPerSecond / minePerSecond * 100 : 0;
    // 30 of 120 gives 25; 5 of 5 is held at 99.9 and prints 99.99.
    const float clamped = std::clamp(static_cast<float>(share), kFloor, kCeiling);
    if (clamped == kCeiling) return "99.99";
    return NumberFormatter::MinifyFormat(clamped);
}

}  // namespace dv
