#include "engine/TextScale.h"

#include <algorithm>

namespace dv {
namespace {
float g_scale = 1;
}

void SetTextScale(float scale) {
    // Smaller than the templates' own size would cut texts the fit check passed.
    g_scale = std::clamp(scale, 1.f, 2.f);
}

float TextScale() {
    return g_scale;
}

}  // namespace dv
