#pragma once

#include "engine/Behaviour.h"

namespace dv {

// Whether a component takes part in this frame's drawing and pointer calls:
// awake and not being destroyed, and for a behaviour also live (enabled, its
// object active in the hierarchy).
inline bool IsComponentLive(const Component& component) {
    if (component.IsDestroying()) return false;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) return behaviour->IsLive();
    return component.IsAwake();
}

}  // namespace dv
