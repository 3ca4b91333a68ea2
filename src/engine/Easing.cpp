/*
 * Maps a progress value to its eased counterpart by handing each curve to the matching tweeny
 * function.
 */
#include "engine/Easing.h"

// tweeny's headers use uint16_t without including <cstdint>.
#include <tweeny/easing.h>
#include <cstdint>

namespace dv {

// Running tweeny from 0 to 1 makes its result the eased fraction itself. OutBack goes past 1
// before settling, so callers must not assume a result within [0, 1].
float Eased(Ease ease, float p) {
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::InBounce:
            return tweeny::easing::bounceIn.run(p, 0.f, 1.f);
        case Ease::OutBounce:
            return tweeny::easing::bounceOut.run(p, 0.f, 1.f);
        case Ease::InOutBounce:
            return tweeny::easing::bounceInOut.run(p, 0.f, 1.f);
        case Ease::InQuad:
            return tweeny::easing::quadraticIn.run(p, 0.f, 1.f);
        case Ease::OutQuad:
            return tweeny::easing::quadraticOut.run(p, 0.f, 1.f);
        case Ease::InOutQuad:
            return tweeny::easing::quadraticInOut.run(p, 0.f, 1.f);
        case Ease::InOutSine:
            return tweeny::easing::sinusoidalInOut.run(p, 0.f, 1.f);
        case Ease::OutBack:
            return tweeny::easing::backOut.run(p, 0.f, 1.f);
    }
    // A value outside the enumerators ends up here and is treated as linear.
    return p;
}

}  // namespace dv
