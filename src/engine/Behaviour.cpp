/*
 * Tells the world when a behaviour's enabled flag changes or an awoken one is destroyed.
 */
#include "engine/Behaviour.h"

#include "engine/World.h"

namespace dv {

Behaviour::~Behaviour() {
    if (IsAwake()) GetWorld().Unlist(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GetWorld().RefreshComponent(*this);
}

}  // namespace dv
