#pragma once

#include <cstdint>

namespace dv {

enum class PlatformType { Editor = 0, Android = 1, iOS = 2 };

namespace CONST {

inline constexpr double CURRENT_VERSION = 3.2;
// Idle cash is offered only after this long away, and paid for at most this long.
inline constexpr std::int64_t IDLE_MIN_SECONDS = 60;
inline constexpr std::int64_t IDLE_MAX_SECONDS = 2'592'000;
// The longest an advert boost runs from the moment it is extended (eight
// single boosts; the odd fraction is the tables' own).
inline constexpr double AD_BOOST_MAX_SECONDS = 115199.9934464;

// The screen as the game lays it out: designed at 1080 x 1920, 100 pixels per
// world unit, fitted to the device's width. The defaults are the values before
// the boot scene has seen the device.
struct ScreenConst {
    float SCREEN_GRAPHIC_WIDTH = 1080;
    float SCREEN_GRAPHIC_HEIGHT = 1920;
    float SCREEN_PIXEL_WIDTH = 1080;
    float SCREEN_PIXEL_HEIGHT = 1920;
    float PIXEL_PER_UNIT = 100;
    float SCREEN_WIDTH = 10.8f;
    float SCREEN_HEIGHT = 19.2f;
    float ORTHOGRAPHIC_SIZE = 9.6f;
    float CANVAS_WIDTH = 1080;
    float CANVAS_HEIGHT = 1920;
    float GRAPHIC_ASPECT = 1;
    float SCREEN_ASPECT = 1;
    float GRAPHIC_SCREEN_RATIO = 1;
    PlatformType PLATFORM_TYPE = PlatformType::Editor;

    // The values for a device screen of the given size in pixels. A size that
    // is not positive (a window not yet shown) keeps the design size, so no
    // ratio ever divides by zero.
    static ScreenConst ForScreen(int pixelWidth, int pixelHeight);
};

// The values in use; the boot scene sets them once from the device screen.
inline ScreenConst Screen;

}  // namespace CONST
}  // namespace dv
