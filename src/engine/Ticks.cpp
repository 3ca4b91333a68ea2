#include "engine/Ticks.h"

#include <ctime>

namespace dv {

namespace {

std::tm LocalTm(Ticks utc) {
    const std::time_t t = static_cast<std::time_t>(UnixSecondsFromTicks(utc));
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// Local wall-clock fields to a moment; mktime normalises days past the end of
// the month and picks the daylight-saving state itself.
Ticks TicksOfLocal(std::tm tm) {
    tm.tm_isdst = -1;
    return TicksFromUnixSeconds(static_cast<int64_t>(std::mktime(&tm)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
int64_t DayNumber(const LocalDate& d) {
    const int64_t y = d.year - (d.month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

int64_t LocalDaysBetween(Ticks from, Ticks to) {
    return DayNumber(LocalDateOf(to)) - DayNumber(LocalDateOf(from));
}

LocalDate LocalDateOf(Ticks utc) {
    const std::tm tm = LocalTm(utc);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::string LocalDateTimeText(Ticks utc) {
    const std::tm tm = LocalTm(utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm);
    return text;
}

Ticks NextLocalTime(Ticks utc, int hour, int minute) {
    std::tm target = LocalTm(utc);
    target.tm_hour = hour;
    target.tm_min = minute;
    target.tm_sec = 0;
    const Ticks today = TicksOfLocal(target);
    if (today > utc) return today;
    // `utc` lies on the same local day as `today`, so tomorrow's is later.
    ++target.tm_mday;
    return TicksOfLocal(target);
}

}  // namespace dv
