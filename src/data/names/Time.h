/*
 * Gives a minute, an hour and a day in whole seconds.
 */
#pragma once

namespace dv::TIME {

inline constexpr int MINUTE = 60;
inline constexpr int HOUR = 3600;
inline constexpr int DAY = 86400;

}  // namespace dv::TIME
