#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace dv {

// Wall-clock time stamps: 100 ns ticks since 0001-01-01 00:00, always UTC.
// Saved time stamps use these so that a change of time zone or daylight-saving
// time never makes stored times jump; local time is only asked for when two
// moments are compared by calendar date or a reminder is aimed at a local hour.
using Ticks = int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

constexpr Ticks TicksFromUnixSeconds(int64_t seconds) {
    return kUnixEpochTicks + seconds * kTicksPerSecond;
}
// Rounds towards the past, so a moment never reads as a later second than it is.
constexpr int64_t UnixSecondsFromTicks(Ticks ticks) {
    const Ticks since = ticks - kUnixEpochTicks;
    return since >= 0 ? since / kTicksPerSecond : -((-since + kTicksPerSecond - 1) / kTicksPerSecond);
}
// Arithmetic on stamps saturates at the ends of the range: a stamp from a
// damaged save or a far-off clock must pin there, never wrap to the other end.
inline constexpr Ticks kLatestTicks = std::numeric_limits<Ticks>::max();
inline constexpr Ticks kEarliestTicks = std::numeric_limits<Ticks>::min();

constexpr Ticks AddTicks(Ticks a, Ticks b) {
    Ticks sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kLatestTicks : kEarliestTicks;
    return sum;
}
constexpr Ticks SubtractTicks(Ticks a, Ticks b) {
    Ticks difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? kLatestTicks : kEarliestTicks;
    return difference;
}

// Seconds beyond the range of ticks (about 29,000 years) pin at its ends;
// NaN reads as 0.
constexpr Ticks TicksFromSeconds(double seconds) {
    const double ticks = seconds * kTicksPerSecond;
    // 2^63 is exact as a double, unlike the largest tick count.
    if (ticks >= 9223372036854775808.0) return kLatestTicks;
    if (ticks <= -9223372036854775808.0) return kEarliestTicks;
    return ticks == ticks ? static_cast<Ticks>(ticks) : 0;
}
constexpr double SecondsFromTicks(Ticks ticks) {
    return static_cast<double>(ticks) / kTicksPerSecond;
}

// A day of the local calendar; once-a-day features compare these.
struct LocalDate {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    friend auto operator<=>(const LocalDate&, const LocalDate&) = default;
};

// The local calendar date the moment falls on, in the process's time zone.
LocalDate LocalDateOf(Ticks utc);

// "2027-01-02 09:30" on the local clock: the same digits in every language.
std::string LocalDateTimeText(Ticks utc);

// Local midnights passed from `from` to `to`: 0 on the same local day,
// negative when `to` lies on an earlier day (a clock set back).
int64_t LocalDaysBetween(Ticks from, Ticks to);

// The first moment strictly after `utc` at which the local clock reads
// hour:minute (the 09:00 reminder is aimed with this).
Ticks NextLocalTime(Ticks utc, int hour, int minute = 0);

}  // namespace dv
