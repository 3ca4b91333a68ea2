#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace dv {

// `dynamic_cast<T*>(component)`, with the answer for each component type
// remembered: lookups by type (GetComponent and the searches built on it) ask
// this of every component they pass, and nearly every answer is no. A failed
// dynamic_cast walks the type's bases comparing type names, a successful one
// (a picture asked whether it is drawable, a button whether it takes the
// pointer) does much of that too; this is one array read once a type has been
// seen. The answer is where the T lies from the component: within objects of
// one most-derived type (what TypeIndex numbers) that never changes.
template <class T>
T* ComponentAs(Component* component) {
    static constexpr std::ptrdiff_t kUnseen = PTRDIFF_MAX, kNot = PTRDIFF_MIN;
    static std::vector<std::ptrdiff_t> offsets;  // by Component::TypeIndex
    const uint32_t type = component->TypeIndex();
    if (type >= offsets.size()) offsets.resize(type + 1, kUnseen);
    const std::ptrdiff_t offset = offsets[type];
    if (offset == kNot) return nullptr;
    auto* bytes = reinterpret_cast<char*>(component);
    if (offset != kUnseen) return reinterpret_cast<T*>(bytes + offset);
    T* cast = dynamic_cast<T*>(component);
    offsets[type] = cast ? reinterpret_cast<char*>(cast) - bytes : kNot;
    return cast;
}

}  // namespace dv
