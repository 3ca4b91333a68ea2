/*
 * Numbers component types from 0 in the order they are first asked for, caching the number in each
 * component.
 */
#include "engine/Component.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/GameObject.h"

namespace dv {

uint32_t Component::FirstTypeIndex() const {
    static std::unordered_map<std::type_index, uint32_t> indices;
    // typeid sees the most derived type here, since Component is polymorphic.
    typeIndex_ = indices.try_emplace(typeid(*this), static_cast<uint32_t>(indices.size())).first->second;
    return typeIndex_;
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

}  // namespace dv
