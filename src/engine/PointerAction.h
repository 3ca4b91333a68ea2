#pragma once

#include "engine/Letterbox.h"

namespace dv {

// One raw input step, already mapped to screen canvas pixels. Mouse, touch
// and scripted gestures all become these, so they share one code path.
struct PointerAction {
    // ZoomIn and ZoomOut: one step of the mouse wheel or of the + and - keys.
    enum class Kind { Down, Move, Up, Back, ZoomIn, ZoomOut };
    Kind kind = Kind::Down;
    PixelPoint screen;
    bool operator==(const PointerAction& o) const {
        return kind == o.kind && screen.x == o.screen.x && screen.y == o.screen.y;
    }
};

}  // namespace dv
