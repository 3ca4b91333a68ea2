#pragma once

namespace dv {

// A colour with channels in [0, 1], as labels, images and sprites are tinted.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace dv
