#include "mine/MineLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace dv::MineLayout {

GameObject& AddSprite(GameObject& parent, std::string_view name, std::string_view sprite, float x, float y,
                      int order) {
    GameObject* object = parent.GetWorld().CreateObject(std::string(name), &parent);
    object->GetTransform().SetLocalPosition({x, y});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::string(sprite));
    renderer->SetSortingOrder(order);
    return *object;
}

}  // namespace dv::MineLayout
