#pragma once

namespace dv {

// Each continent has its own cash; five mines per continent.
enum class ContinentType : int { Grass = 0, Sand = 1, Sakura = 2 };

inline constexpr int kMinesPerContinent = 5;
inline constexpr int kContinentCount = 3;

}  // namespace dv
