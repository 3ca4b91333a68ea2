#pragma once

namespace dv {

// Chest kinds; the saved chest counts are keyed by these values. Tutorial is
// the first chest the tutorial hands out and counts as a Normal one.
enum class ChestType { Normal = 0, Rare = 1, Epic = 2, Legendary = 3, Tutorial = 4 };

}  // namespace dv
