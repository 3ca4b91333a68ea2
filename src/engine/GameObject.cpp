/*
 * Keeps the scene tree in order. An object in the tree is owned by a unique_ptr in its parent's
 * children or, for a root, in its scene's roots; SiblingList picks the list, and detaching and
 * reordering go through it. Only a root carries scene_, so finding the scene means climbing to the
 * top first. A change to the active flag, the parent or the components finishes by calling the
 * World's refresh, once the new state is in place.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace dv {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Handles must read null before the components and children go, so that
    // nothing torn down after us can reach a half-destroyed object.
    *Slot() = nullptr;
    // Components go while the children still exist; each child's destructor then repeats the same
    // steps one level down.
    components_.clear();
    children_.clear();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    // Setting the flag it already has stops here, so the World is refreshed only on a real change.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.Refresh(*this);
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

std::vector<std::unique_ptr<GameObject>>* GameObject::SiblingList() const {
    if (parent_) return &parent_->children_;
    if (scene_) return &scene_->roots_;
    return nullptr;
}

// Hands ownership to the caller: dropping the result destroys the object and its subtree. Rests on
// parent_ and scene_ naming the list that really holds the object.
std::unique_ptr<GameObject> GameObject::DetachSelf() {
    auto* list = SiblingList();
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    // The move left a null pointer in the list; erasing it closes the gap and keeps the siblings'
    // order.
    list->erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

// An object counts as a child of itself, which is how SetParent also refuses to make an object its
// own parent.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ && (parent || scene_)) return;
    if (parent && parent->IsChildOf(*this)) {
        log::Error("'{}' cannot become a child of '{}', which is inside it", Path(), parent->Path());
        return;
    }
    // Read before DetachSelf, which clears both parent_ and scene_ and with them the way to the
    // scene.
    Scene* scene = parent ? nullptr : GetScene();
    if (!parent && !scene) return;  // a template under construction has no scene to be a root of
    // The world pose has to be taken under the old parent; after the move the same local values
    // may mean another place.
    const Vector3 position = transform_.Position();
    const float rotation = transform_.Rotation();
    const Vector2 scale = transform_.LossyScale();

    std::unique_ptr<GameObject> self = DetachSelf();
    // An object that sits in no list has no owner to take over, so it stays as it was.
    if (!self) return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        scene_ = scene;
        scene->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        const Vector2 parentScale = parent ? parent->GetTransform().LossyScale() : Vector2{1.f, 1.f};
        // Local scale is world scale over the parent's: world 2 under a parent of 4 gives 0.5. A
        // parent axis of 0 cannot be divided by, so that axis takes the world scale as it is.
        transform_.SetLocalScale({parentScale.x != 0.f ? scale.x / parentScale.x : scale.x,
                                  parentScale.y != 0.f ? scale.y / parentScale.y : scale.y});
    }
    world_.Refresh(*this);
}

size_t GameObject::SiblingIndex() const {
    const auto* list = SiblingList();
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return i;
    return 0;
}

// Rotates only the span between the two places, so the other siblings keep their relative order.
// In A B C D, moving index 0 to 2 gives B C A D, and moving index 3 to 1 gives A D B C.
void GameObject::SetSiblingIndex(size_t index) {
    auto* list = SiblingList();
    if (!list || list->empty()) return;
    const size_t from = SiblingIndex();
    const size_t to = std::min(index, list->size() - 1);
    if (from < to)
        std::rotate(list->begin() + from, list->begin() + from + 1, list->begin() + to + 1);
    else if (to < from)
        std::rotate(list->begin() + to, list->begin() + from, list->begin() + from + 1);
}

void GameObject::SetAsLastSibling() {
    // For an empty list the subtraction wraps round, but SetSiblingIndex returns on an empty list
    // before using it.
    if (auto* list = SiblingList()) SetSiblingIndex(list->size() - 1);
}

// The index counts down only on a name match, since && skips the decrement otherwise: with index 1
// the first match is passed over and the second returned.
GameObject* GameObject::FindChild(std::string_view name, size_t index) const {
    for (const auto& child : children_)
        if (child->name_ == name && index-- == 0) return child.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) {
    GameObject* at = this;
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Leading, doubled and trailing slashes yield empty steps, so "A//B/" finds the same
        // object as "A/B".
        if (segment.empty()) continue;
        // "Name[i]": the i-th child of that name, from 0, for siblings that share a name.
        size_t index = 0;
        const size_t open = segment.find('[');
        if (open != std::string_view::npos && segment.back() == ']') {
            // For "B[2]" open is 1 and the length 4 - 1 - 2 = 1, which leaves "2".
            const std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // Brackets must hold a whole number and nothing else: "B[]" and "B[1x]" end the search
            // with null instead of being tried as plain names.
            if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return nullptr;
            segment = segment.substr(0, open);
        }
        at = at->FindChild(segment, index);
    }
    return at;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner, world and the destroying flag are set, and the component is in the list, before the
    // refresh, so whatever that triggers finds it fully attached. The raw pointer stays good
    // because the move passes on ownership, not the object.
    raw->owner_ = this;
    raw->world_ = &world_;
    raw->ownerDestroying_ = destroying_;
    components_.push_back(std::move(component));
    world_.RefreshComponent(*raw);
    return raw;
}

}  // namespace dv
