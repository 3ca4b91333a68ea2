/*
 * A target listens only while the component it is mixed into is live.
 */
#include "engine/PointerTarget.h"

#include "engine/ComponentLive.h"

namespace dv {

bool PointerTarget::IsListening() const {
    const auto* component = dynamic_cast<const Component*>(this);
    return component && IsComponentLive(*component);
}

}  // namespace dv
