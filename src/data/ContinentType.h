#pragma once

namespace dv {

// The continent a mine belongs to; each has its own cash.
enum class ContinentType { Grass = 0, Sand = 1, Sakura = 2 };

inline constexpr int CONTINENT_COUNT = 3;
inline constexpr int MINES_PER_CONTINENT = 5;

}  // namespace dv
