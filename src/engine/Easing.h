#pragma once

namespace dv {

// The easing curves tweens use; linear unless a tween asks for another.
enum class Ease { Linear, InBounce, OutBounce, InOutBounce };

// The eased progress for a progress in [0, 1].
float Eased(Ease ease, float progress);

}  // namespace dv
