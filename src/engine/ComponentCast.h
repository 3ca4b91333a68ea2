#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace dv {

// `dynamic_cast<T*>(component)`, with the answer for each component type
// remembered: lookups by type (GetComponent and the searches built on it) ask
// this of every component they pass, and nearly every answer is no. A failed
// dynamic_cast walks the type's bases comparing type names; this is one array
// read once a type has been seen.
template <class T>
T* ComponentAs(Component* component) {
    static std::vector<int8_t> castable;  // by Component::TypeIndex: -1 not seen yet, 0 no, 1 yes
    const uint32_t type = component->TypeIndex();
    if (type >= castable.size()) castable.resize(type + 1, -1);
    if (castable[type] == 0) return nullptr;
    T* cast = dynamic_cast<T*>(component);
    castable[type] = cast ? 1 : 0;
    return cast;
}

}  // namespace dv
