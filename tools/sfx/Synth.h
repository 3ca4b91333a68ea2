#pragma once

#include <vector>

#include "SoundParams.h"

namespace dv::sfx {

// Mono samples in [-1, 1]. A loop is exactly `length` long and every tail
// (releases, echoes) is folded back onto its start, so it repeats without a seam.
std::vector<float> Render(const Sound& sound);

}  // namespace dv::sfx
