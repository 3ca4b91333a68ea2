#pragma once

#include <optional>

#include "engine/Drawable.h"

namespace dv {

// Mixed into a component whose object shows its children only inside an
// area of its own (a scroll view's viewport): what lies outside is neither
// drawn nor hit by the pointer. Nested areas cut each other.
class ChildClip {
public:
    virtual ~ChildClip() = default;
    // In the object's local units; empty while it clips nothing.
    virtual std::optional<LocalRect> ClipArea() const = 0;
};

}  // namespace dv
