/*
 * Creates the child objects the mine scene is drawn with, pictures and bold outlined labels, in
 * the same world as the parent passed in and attached to it.
 */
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

// Sets neither text nor position: the caller fills in the text through the returned reference and
// moves the label if it must sit off the plate's origin.
RichTextLabel& AddPlateText(GameObject& plate, std::string_view name, int order) {
    auto* text = plate.GetWorld().CreateObject(std::string(name), &plate)->AddComponent<RichTextLabel>();
    text->SetFontSize(0.44f);
    text->SetBold(true);
    text->SetOutline(0.04f, Color::FromBytes(0x2B, 0x1D, 0x14));
    text->SetSortingOrder(order);
    return *text;
}

}  // namespace dv::MineLayout
