#include "engine/Component.h"

#include "engine/GameObject.h"

namespace dv {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}
World& Component::GetWorld() const {
    return owner_->GetWorld();
}
bool Component::IsDestroying() const {
    return destroying_ || owner_->IsDestroying();
}

}  // namespace dv
