#pragma once

#include <memory>

namespace dv {

// Base of everything a handle can point at (scene objects and their components).
// The shared slot outlives the object: when the object goes away the slot is
// cleared, so every handle to it reads as null instead of dangling.
class Object {
public:
    Object() : slot_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *slot_ = nullptr; }

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Object*>& Slot() const { return slot_; }

private:
    std::shared_ptr<Object*> slot_;
};

}  // namespace dv
