/*
 * Expands numbered placeholders in one left-to-right pass; inserted arguments are not scanned
 * again, so braces inside them stay literal.
 */
#include "data/TextFormat.h"

namespace dv {

std::string FormatTextArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            // The j - i <= 3 test takes at most three digits, so index cannot exceed 999; {1234}
            // stops before the 4 and is copied unchanged.
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 3) {
                index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                out.append(*(args.begin() + index));
                i = j + 1;
                continue;
            }
        }
        out.push_back(pattern[i]);
        ++i;
    }
    return out;
}

}  // namespace dv
