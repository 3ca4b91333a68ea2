#pragma once

#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace dv {

// Weak reference to a scene object or component: reads as null once the
// object is destroyed. Anything that outlives a frame holds one of these,
// never a raw pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) slot_ = static_cast<const Object*>(object)->Slot();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : slot_(other.RawSlot()) {}

    T* Get() const {
        if (!slot_ || !*slot_) return nullptr;
        return static_cast<T*>(*slot_);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }

    // Downcast; null when the object is not a U.
    template <class U>
    Handle<U> As() const {
        Handle<U> out;
        if (auto* u = dynamic_cast<U*>(Get())) out = Handle<U>(u);
        return out;
    }

    const std::shared_ptr<Object*>& RawSlot() const { return slot_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<Object*> slot_;
};

template <class T>
Handle<T> MakeHandle(T* object) {
    return Handle<T>(object);
}

}  // namespace dv
