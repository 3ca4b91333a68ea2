#pragma once

#include <algorithm>

namespace dv {

// Level arithmetic the three station kinds share.

// `levels` more levels, or as many as are left below `maxLevel`.
inline int PossibleNumberOfLevelsToUpgrade(int level, int maxLevel, int levels) {
    return level + levels <= maxLevel ? levels : maxLevel - level;
}

// The super cash for raising the level from `level` to `level + levelOffset`,
// every level passed counting; levels past the maximum grant nothing and read no row.
template <typename Reward>
double SuperCashGainInRange(int level, int levelOffset, int maxLevel, Reward rewardAt) {
    if (level < 0 || levelOffset <= 0) return 0;
    double sum = 0;
    for (int reached = level + 1; reached <= std::min(level + levelOffset, maxLevel); ++reached)
        sum += rewardAt(reached);
    return sum;
}

// The reward of the next big level; past the last one (`nextBigLevel` ≤ 0) there
// is no row to read it from, and nothing is promised.
template <typename Reward>
double NextSuperCashGain(int nextBigLevel, Reward rewardAt) {
    return nextBigLevel > 0 ? rewardAt(nextBigLevel) : 0.0;
}

// Where a station stands between its last and its next big upgrade, 0 to 1, for
// the upgrade dialog's bar; past the last big level the bar is full.
inline double BigUpgradeProgress(int level, int lastBigLevel, int nextBigLevel) {
    if (nextBigLevel <= 0 || nextBigLevel <= lastBigLevel) return 1.0;
    const double progress = static_cast<double>(level - lastBigLevel) / (nextBigLevel - lastBigLevel);
    return std::clamp(progress, 0.0, 1.0);
}

}  // namespace dv
