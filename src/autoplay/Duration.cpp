/*
 * Reads a span of game time into seconds and formats seconds as a short stamp. The two are not
 * inverses, since the stamp rounds to whole seconds and drops them from one hour on.
 */
#include "autoplay/Duration.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace dv {

std::optional<double> ParseDuration(const std::string& text) {
    if (text.empty()) return std::nullopt;
    double unit = 1;
    std::string number = text;
    const char last = text.back();
    if (last == 's' || last == 'm' || last == 'h' || last == 'd') {
        // "1.5h" leaves "1.5" with a unit of 3600, so 5400 seconds.
        unit = last == 's' ? 1 : last == 'm' ? 60 : last == 'h' ? 3600 : 86400;
        number.pop_back();
    }
    // Plain decimal digits only: no sign, no blanks, no "inf", "nan" or hexadecimal.
    const auto plain = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; };
    if (number.empty() || !std::all_of(number.begin(), number.end(), plain)) return std::nullopt;
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(number, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // std::stod stops at what it cannot use: of "1.2.3" it reads three characters, and the
    // leftover rejects the text.
    if (used != number.size()) return std::nullopt;
    const double seconds = value * unit;
    if (!std::isfinite(seconds) || seconds <= 0) return std::nullopt;
    return seconds;
}

std::string FormatPlayTime(double seconds) {
    // Rounding before the split makes 59.6 "1m 00s" instead of "60s".
    const long long s = std::llround(std::max(0.0, seconds));
    const long long days = s / 86400, hours = s % 86400 / 3600, minutes = s % 3600 / 60;
    if (days > 0) return fmt::format("{}d {:02}h {:02}m", days, hours, minutes);
    if (hours > 0) return fmt::format("{}h {:02}m", hours, minutes);
    if (minutes > 0) return fmt::format("{}m {:02}s", minutes, s % 60);
    return fmt::format("{}s", s);
}

}  // namespace dv
