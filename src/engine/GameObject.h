#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ComponentCast.h"
#include "engine/Transform.h"

namespace dv {

class Scene;
class World;

// A node of the scene tree: a name, a tag, an active flag, a transform, an
// ordered list of children and a list of components. Objects are made by the
// World (CreateObject, Instantiate, scene loads) and go away only through
// Destroy, at the end of a frame; hold them by Handle, never by raw pointer
// beyond the current frame.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every parent up to the root.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    World& GetWorld() const { return world_; }
    // The scene the object's root belongs to; null while a template is being built.
    Scene* GetScene() const;
    bool IsDestroying() const { return destroying_; }

    // --- hierarchy
    GameObject* Parent() const { return parent_; }
    GameObject* Root();
    // Keeps the local layout unless worldPositionStays; null makes it a root of
    // its scene. A parent inside its own subtree is refused (logged, nothing moves).
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const { return children_.at(index).get(); }
    // Index among the parent's children (or the scene's roots for a root).
    size_t SiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;

    // A direct child by name, inactive ones included.
    GameObject* FindChild(std::string_view name) const { return FindChild(name, 0); }
    // The `index`-th direct child of that name, from 0.
    GameObject* FindChild(std::string_view name, size_t index) const;
    // A descendant by a relative path "A/B/C"; an empty path is the object itself.
    // A step "B[2]" takes the third child named B, where siblings share a name.
    GameObject* Find(std::string_view path);
    // Path from the root of its tree, "Root/A/B".
    std::string Path() const;

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        std::unique_ptr<T> made = MakeComponent<T>(std::forward<Args>(args)...);
        T* raw = made.get();
        AttachComponent(std::move(made));
        return raw;
    }
    // Attaches an already constructed component (templates build them through the registry).
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    std::vector<Component*> GetComponents() const { return GetComponents<Component>(); }
    // Every component in the order attached, without building a list: for the per-frame walks.
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t index) const { return components_[index].get(); }

    // Depth first, this object before its children, in sibling order. Inactive
    // objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        return FindBelow<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive || ActiveInHierarchy()) CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class World;
    friend class Scene;
    friend class TemplateBuilder;

    GameObject(World& world, std::string name);

    // Below an object already known to count: each child needs only its own switch checked, where
    // asking every descendant for its whole chain of parents made a walk cost its depth per object.
    template <class T>
    T* FindBelow(bool includeInactive) const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (includeInactive || child->activeSelf_)
                if (auto* t = child->FindBelow<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        for (const auto& child : children_)
            if (includeInactive || child->activeSelf_) child->CollectInChildren(out, includeInactive);
    }
    // The list this object sits in: the parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>* SiblingList() const;
    std::unique_ptr<GameObject> DetachSelf();

    World& world_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace dv
