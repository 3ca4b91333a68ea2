#pragma once

#include <algorithm>
#include <cstdint>

namespace dv {

// Linear RGBA in [0, 1], the form the game's colour constants and colour
// tweens use. Converted to bytes only at the draw call.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr uint8_t ToByte(float v) {
        return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    }
    constexpr uint8_t R8() const { return ToByte(r); }
    constexpr uint8_t G8() const { return ToByte(g); }
    constexpr uint8_t B8() const { return ToByte(b); }
    constexpr uint8_t A8() const { return ToByte(a); }

    // Component-wise product: a label's tint times a run's own colour.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace dv
