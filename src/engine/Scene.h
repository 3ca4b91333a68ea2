#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace dv {

class GameObject;

// A loaded scene: a name and its root objects in order. Scenes are made and
// unloaded by the World; hold one across frames by Handle<Scene>.
class Scene : public Object {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    size_t RootCount() const { return roots_.size(); }
    GameObject* Root(size_t index) const { return roots_.at(index).get(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // A root by name, inactive ones included.
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class World;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace dv
