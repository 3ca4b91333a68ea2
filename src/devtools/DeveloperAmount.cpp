#include "devtools/DeveloperAmount.h"

#include <charconv>
#include <cmath>

namespace dv {

std::optional<double> ParseDeveloperAmount(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars would read "-5" and "-0"; a sign is no amount to add.
    if (text.empty() || text.front() == '-') return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars also reads "nan" and "inf"; out of range is "1e400".
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace dv
