#pragma once

#include <compare>
#include <cstdint>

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
constexpr Ticks TicksFromSeconds(double seconds) {
    return static_cast<Ticks>(seconds * kTicksPerSecond);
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

// The first moment strictly after `utc` at which the local clock reads
// hour:minute (the 09:00 reminder is aimed with this).
Ticks NextLocalTime(Ticks utc, int hour, int minute = 0);

}  // namespace dv
