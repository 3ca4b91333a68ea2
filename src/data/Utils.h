#pragma once

#include <string_view>

#include "engine/Color.h"

namespace dv::Utils {

inline constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
// The engine's standard yellow, used for values a bonus is raising.
inline constexpr Color YELLOW{1.0f, 0.92f, 0.016f, 1.0f};

namespace detail {
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
constexpr int HexByte(std::string_view s, std::size_t at) {
    const int hi = HexDigit(s[at]);
    const int lo = HexDigit(s[at + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}
}  // namespace detail

// "#RRGGBB" or "#RRGGBBAA"; anything else gives white.
constexpr Color GetColorFromHex(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return WHITE;
    if (hex[0] != '#') return WHITE;
    int bytes[4] = {0, 0, 0, 255};
    const std::size_t count = (hex.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = detail::HexByte(hex, 1 + 2 * i);
        if (bytes[i] < 0) return WHITE;
    }
    return Color{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

// A price the player can pay is white, one they cannot is red.
constexpr Color ColorEnable(bool enable) {
    return enable ? WHITE : RED;
}
// A value raised by a bonus is yellow.
constexpr Color ColorBonus(bool bonus) {
    return bonus ? YELLOW : WHITE;
}

}  // namespace dv::Utils
