/*
 * Holds tuning numbers as inline constexpr constants, so including files share one definition and
 * nothing is computed at run time. Most are plain values: level and length caps, costs, factors,
 * chances and durations. The two tier rock tables are built by a constexpr helper from their five
 * filled entries, so delay and cost line up under the same tier index. Chances are written as
 * fractions of one, and tick counts need 64 bits.
 */
#pragma once

#include <array>
#include <cstdint>

// Numeric game constants.
namespace dv::MISC_PARAMS {

inline constexpr int CORRIDOR_START_LENGTH = 2;
inline constexpr int CORRIDOR_MAX_LENGTH = 8;
inline constexpr int CORRIDOR_MAX_LEVEL = 800;
inline constexpr int CORRIDOR_MAX_TIER = 30;
inline constexpr int ELEVATOR_MAX_LEVEL = 2400;
inline constexpr int WAREHOUSE_MAX_LEVEL = 2400;
inline constexpr int GROUND_LENGTH = 10;
inline constexpr double IDLE_CASH_GAIN_FACTOR = 0.1;

namespace detail {
// Places five values at indices 5, 10, 15, 20 and 25 of a table indexed directly by tier. The
// empty braces zero the other slots, so a tier without a rock reads 0, for example byTier[7].
// Valid indices run from 0 to 29; CORRIDOR_MAX_TIER is 30 and lies one past the end.
template <class T>
constexpr std::array<T, 30> EveryFifthTier(T t5, T t10, T t15, T t20, T t25) {
    std::array<T, 30> byTier{};
    byTier[5] = t5;
    byTier[10] = t10;
    byTier[15] = t15;
    byTier[20] = t20;
    byTier[25] = t25;
    return byTier;
}
}  // namespace detail

// By tier: how long a tier rock takes to break, in hours, and what it costs.
// Only every fifth tier has a rock.
inline constexpr std::array<int, 30> MILE_STONE_DELAY_TIME = detail::EveryFifthTier(1, 6, 24, 72, 120);
// Kept as double because the costs outgrow 64-bit integers: the entry for tier 15 is already
// 3.68e28.
inline constexpr std::array<double, 30> MILESTONE_BREAK_COST =
    detail::EveryFifthTier(2.4e8, 1.53e16, 3.68e28, 1.76e37, 1.47e53);

inline constexpr std::array<double, 5> CORRIDOR_MANAGER_COST_INIT{50, 200, 400, 800, 3200};
inline constexpr std::array<double, 5> ELEVATOR_MANAGER_COST_INIT{100, 500, 2500, 12500, 100000};
inline constexpr std::array<double, 5> GROUND_MANAGER_COST_INIT{100, 500, 2500, 12500, 100000};
// Values repeat in these order tables, here 21, 27 and 24, so a value does not identify a single
// position.
inline constexpr std::array<int, 10> CORRIDOR_MANAGER_ORDER{21, 27, 25, 24, 29, 21, 22, 27, 24, 28};
inline constexpr std::array<int, 10> ELEVATOR_MANAGER_ORDER{45, 32, 36, 31, 45, 37, 30, 33, 46, 38};
inline constexpr std::array<int, 10> GROUND_MANAGER_ORDER{1, 9, 6, 2, 12, 6, 10, 8, 9, 0};
inline constexpr double CORRIDOR_MANAGER_COST_FACTOR = 4.5;
inline constexpr double ELEVATOR_MANAGER_COST_FACTOR = 8.0;
inline constexpr double GROUND_MANAGER_COST_FACTOR = 8.0;

inline constexpr double SKILL_POINT_COST_INIT = 8.47e15;
inline constexpr double SKILL_POINT_COST_FACTOR = 1.7;

inline constexpr int AD_MILESTONE_MAX = 2;
// Kept for completeness; the tier rock's advert cooldown is its own 300 s.
inline constexpr int AD_MILESTONE_COOLDOWN = 3600;
// Kept for completeness; expeditions use spans of their own.
inline constexpr int EXPEDITION_BOOST_COOLDOWN = 14400;
// At 10,000,000 ticks a second, 15 minutes is 900 * 10,000,000 = 9,000,000,000, too large for a
// 32-bit int.
inline constexpr std::int64_t EXPEDITION_BOOST_NORMAL = 9'000'000'000;    // ticks, 15 minutes
inline constexpr std::int64_t EXPEDITION_BOOST_WITH_AD = 18'000'000'000;  // ticks, 30 minutes

inline constexpr float MINE_BOOST_X2_MAX_DURATION = 32.0f;
// Eight of these make up the maximum above: 32 / 4 = 8.
inline constexpr float MINE_BOOST_x2_DURATION_EACH = 4.0f;

inline constexpr double BOOST_PER_FRIEND = 5.0;

inline constexpr double PRICE_CONTINENT_SAND = 2.45e36;
inline constexpr double PRICE_CONTINENT_SAKURA = 2.25e37;
inline constexpr double PRICE_UNLOCK_LABORATORY = 2.3e18;
inline constexpr double RESET_SKILL_COST = 400;
inline constexpr double PRICE_SUPER_CASH_SKILL_POINT = 200;

inline constexpr int MAX_OFFLINE_CHEST_DATE = 5;
inline constexpr double DAILY_CHEST_RARE_CHANCE = 0.1;
inline constexpr double DAILY_CHEST_EPIC_CHANCE = 0.01;
inline constexpr std::array<double, 3> CHEST_WATCH_AD_RECEIVE_CHANCE{0.5, 0.35, 0.2};

}  // namespace dv::MISC_PARAMS
