#pragma once

#include <cstdint>

#include "engine/Object.h"

namespace dv {

class GameObject;
class Transform;
class World;

// A piece attached to a scene object. Plain components (pictures, colliders…)
// only learn of their creation and destruction; behaviours add the frame hooks.
//
// `Awake` runs once, when the object is first active in the hierarchy: at once
// for an object created active, when a template or scene has been built and
// every property and reference is in place, or on the first activation of an
// object built inactive. `OnDestroy` runs only for a component that was awoken.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    World& GetWorld() const { return *world_; }

    bool IsAwake() const { return awake_; }
    // A small number standing for the component's own type, the same for every
    // component of that type in the process (ComponentCast.h).
    // Inline: every lookup by type asks it of every component it passes.
    uint32_t TypeIndex() const { return typeIndex_ != kNoTypeIndex ? typeIndex_ : FirstTypeIndex(); }
    // True from the Destroy call (of it or its object) until it is gone at the end of the frame.
    bool IsDestroying() const { return destroying_ || ownerDestroying_; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    static constexpr uint32_t kNoTypeIndex = UINT32_MAX;
    uint32_t FirstTypeIndex() const;
    mutable uint32_t typeIndex_ = kNoTypeIndex;
    GameObject* owner_ = nullptr;
    // Copies of the owner's world and destroying flag: the frame asks every
    // behaviour for them, and reading them here spares a visit to the owner.
    World* world_ = nullptr;
    bool awake_ = false;
    bool destroying_ = false;
    bool ownerDestroying_ = false;
};

}  // namespace dv
