/*
 * Sits on the column's own game object and runs one repeatable pass over the first two shafts,
 * once when attached and again in each late update. The pass finds the shafts and their pieces
 * afresh, so the only state kept is a handle to the column and the full-box picture.
 */
#include "devtools/AdvertDressing.h"

#include <string_view>

#include "data/names/DataResources.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/SpriteRenderer.h"
#include "mine/stations/CorridorController.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/MineController.h"

namespace dv {
namespace {

// Depth first; the first piece of that name under `root`.
GameObject* Descendant(const GameObject& root, std::string_view name) {
    // A child's whole subtree is searched before its next sibling, so a deep match under child 0
    // wins over child 1 itself.
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        GameObject* child = root.Child(i);
        if (child->Name() == name) return child;
        if (GameObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

AdvertDressing& AdvertDressing::AddTo(CorridorController& column) {
    auto* self = column.GetGameObject().AddComponent<AdvertDressing>();
    self->column_ = &column;
    // Must be set before Dress(), which draws it. The full heap is the last picture in the current
    // mine's list, so that list must not be empty.
    self->fullOre_ = DATA_RESOURCES::IMAGE::GAMEPLAY_ELEVATOR_RESOURCE(MineController::MineName()).back();
    // At once, not from the first frame on: a press may come before this behaviour's first update.
    self->Dress();
    return *self;
}

void AdvertDressing::LateUpdate() {
    Dress();
}

void AdvertDressing::Dress() {
    CorridorController* column = column_.Get();
    if (!column) return;
    if (CorridorLevelController* first = column->Shaft(1)) {
        first->HoldCrew();
        const GameObject& shaft = first->GetGameObject();
        SetActive(Descendant(shaft, "LevelBadge"), false);
        SetActive(Descendant(shaft, "BoxAmount"), false);
        if (GameObject* ore = Descendant(shaft, "CorridorBoxResource")) {
            ore->SetActive(true);
            SpriteRenderer* heap = ore->GetComponent<SpriteRenderer>();
            // Skipped when the heap already shows the full picture, as this runs every frame.
            if (heap && heap->Sprite() != fullOre_) heap->SetSprite(fullOre_);
        }
    }
    if (CorridorLevelController* second = column->Shaft(2)) second->GetGameObject().SetActive(false);
}

DV_REGISTER_COMPONENT(AdvertDressing);

}  // namespace dv
