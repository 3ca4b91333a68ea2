#pragma once

namespace dv {

// Where a station stands between its last and its next big upgrade, 0 to 1, for
// the upgrade dialog's bar. Past the last big level there is no next one
// (`nextBigLevel` ≤ 0) and the bar is full.
inline double BigUpgradeProgress(int level, int lastBigLevel, int nextBigLevel) {
    if (nextBigLevel <= 0 || nextBigLevel <= lastBigLevel) return 1.0;
    const double progress = static_cast<double>(level - lastBigLevel) / (nextBigLevel - lastBigLevel);
    return progress < 0 ? 0.0 : (progress > 1 ? 1.0 : progress);
}

}  // namespace dv
