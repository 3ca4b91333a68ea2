#include "data/names/Const.h"

namespace dv::CONST {

ScreenConst ScreenConst::ForScreen(int pixelWidth, int pixelHeight) {
    ScreenConst s;
    if (pixelWidth > 0 && pixelHeight > 0) {
        s.SCREEN_PIXEL_WIDTH = static_cast<float>(pixelWidth);
        s.SCREEN_PIXEL_HEIGHT = static_cast<float>(pixelHeight);
    }
    s.GRAPHIC_ASPECT = s.SCREEN_GRAPHIC_WIDTH / s.SCREEN_GRAPHIC_HEIGHT;
    s.SCREEN_ASPECT = s.SCREEN_PIXEL_WIDTH / s.SCREEN_PIXEL_HEIGHT;
    s.GRAPHIC_SCREEN_RATIO = s.SCREEN_ASPECT / s.GRAPHIC_ASPECT;
    s.SCREEN_WIDTH = s.SCREEN_GRAPHIC_WIDTH / s.PIXEL_PER_UNIT;
    // The world is as wide as the design, so a taller screen sees more of it.
    s.SCREEN_HEIGHT = s.SCREEN_GRAPHIC_HEIGHT / s.PIXEL_PER_UNIT * s.GRAPHIC_ASPECT / s.SCREEN_ASPECT;
    s.CANVAS_HEIGHT = s.SCREEN_GRAPHIC_HEIGHT;
    s.CANVAS_WIDTH = s.CANVAS_HEIGHT * s.SCREEN_ASPECT;
    s.PLATFORM_TYPE = PlatformType::Android;
    return s;
}

}  // namespace dv::CONST
