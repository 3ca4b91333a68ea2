#pragma once

namespace dv {

// The easing curves tweens and skeleton keys use; linear unless asked for another.
enum class Ease { Linear, InBounce, OutBounce, InOutBounce, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };

// The eased progress for a progress in [0, 1].
float Eased(Ease ease, float progress);

}  // namespace dv
