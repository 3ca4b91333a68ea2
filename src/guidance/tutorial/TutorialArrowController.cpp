#include "guidance/tutorial/TutorialArrowController.h"

#include <cmath>

#include "data/names/Const.h"
#include "engine/ComponentRegistry.h"
#include "engine/Drawable.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace dv {

namespace {
// The arrow keeps its own size under a scaled or mirrored target.
float Undo(float scale) {
    return std::abs(scale) > 1e-6f ? 1.f / scale : 1.f;
}
}  // namespace

GameObject* TutorialArrowController::Target() const {
    return GetGameObject().Parent();
}

void TutorialArrowController::PointAt(GameObject& target, float distance) {
    Transform& arrow = GetTransform();
    const Vector2 scale = target.GetTransform().LossyScale();
    arrow.SetLocalScale({Undo(scale.x), Undo(scale.y)});
    const Vector3 at = target.GetTransform().Position();
    arrow.SetPosition({at.x, at.y + distance, arrow.Position().z});
}

void TutorialArrowController::Start() {
    bob_ = Bob();
    bob_.SetLoops(-1, LoopType::Yoyo);
}

Tween TutorialArrowController::Bob() {
    // The rise in the parent's units, so the arrow bobs as far under any scale.
    const GameObject* target = Target();
    const float parentScale = target ? std::abs(target->GetTransform().LossyScale().y) : 1.f;
    Vector3 top = GetTransform().LocalPosition();
    top.y += kRise * Undo(parentScale);
    return Scheduler::Of(GetWorld()).LocalMove(GetGameObject(), top, kBobSeconds);
}

void TutorialArrowUIController::PointAt(GameObject& target, float distance) {
    // Just above its target's own picture: over a dialog's button, but under a dialog that
    // covers a menu button.
    if (auto* picture = GetGameObject().GetComponent<Drawable>())
        if (const auto* shown = target.GetComponentInChildren<Drawable>(); shown && shown != picture)
            picture->SetSortingOrder(shown->SortingOrder() + kAbove);
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0, distance * CONST::Screen.PIXEL_PER_UNIT});
    }
}

Tween TutorialArrowUIController::Bob() {
    Handle<RectTransform> rect(GetGameObject().GetComponent<RectTransform>());
    const float y = rect ? rect->AnchoredPosition().y : 0;
    return Scheduler::Of(GetWorld())
        .To<float>(
            this, [rect] { return rect ? rect->AnchoredPosition().y : 0.f; },
            [rect](const float& at) {
                if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, at});
            },
            y + kRisePixels, kBobSeconds);
}

DV_REGISTER_COMPONENT(TutorialArrowController);
DV_REGISTER_COMPONENT(TutorialArrowUIController);

}  // namespace dv
