/*
 * Reaches the transform through the owner, which must already be set.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace dv {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

}  // namespace dv
