#include "mine/MineLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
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

RichTextLabel& AddPriceLabel(GameObject& plate, int order) {
    auto* price = plate.GetWorld().CreateObject("Price", &plate)->AddComponent<RichTextLabel>();
    price->SetFontSize(0.44f);
    price->SetBold(true);
    price->SetOutline(0.04f, Color::FromBytes(0x2B, 0x1D, 0x14));
    price->SetSortingOrder(order);
    return *price;
}

}  // namespace dv::MineLayout
