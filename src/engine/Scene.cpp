/*
 * Gives plain pointers to a scene's roots, which the scene still owns; a name lookup returns the
 * first match or null.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace dv {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& root : roots_) out.push_back(root.get());
    return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_)
        if (root->Name() == name) return root.get();
    return nullptr;
}

}  // namespace dv
