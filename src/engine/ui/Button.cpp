#include "engine/ui/Button.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/ScrollRect.h"

namespace dv {

DV_REGISTER_COMPONENT(Button);

namespace {
// How far a press may wander (canvas pixels) before it counts as a scroll.
constexpr float kDragSlop = 24.f;
}  // namespace

void Button::Describe(PropertyTable<Button>& t) {
    using B = Button;
    t.Add("interactable", &B::interactable_)
        .Add("targetGraphic", &B::target_)
        .Add("disabledTint", &B::disabledTint_)
        .Add("pressedSprite", &B::pressedSprite_)
        .Add("disabledSprite", &B::disabledSprite_)
        .Add("pressedScale", &B::pressedScale_)
        .Add("pressSeconds", &B::pressSeconds_);
}

void Button::Awake() {
    if (!target_) target_ = GetGameObject().GetComponent<Image>();
    ShowState();
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) Release();
    ShowState();
}

void Button::ShowState() {
    Image* image = target_.Get();
    if (!image) return;
    const bool ownPicture = !disabledSprite_.Empty();
    image->SetStateTint(interactable_ || ownPicture ? Color{} : disabledTint_);
    ShowSprite(interactable_ ? ResourcePath{} : disabledSprite_);
}

void Button::ShowSprite(const ResourcePath& sprite) {
    Image* image = target_.Get();
    if (!image) return;
    if (sprite.Empty()) {
        if (!normalSprite_.empty()) image->SetSprite(normalSprite_);
        normalSprite_.clear();
        return;
    }
    if (normalSprite_.empty()) normalSprite_ = image->Sprite();
    image->SetSprite(sprite.path);
}

void Button::Click() {
    if (interactable_ && IsLive()) onClick_.Invoke();
}

void Button::ScaleTo(Vector2 to) {
    press_.Kill();
    press_ = Scheduler::Of(GetWorld()).Scale(GetGameObject(), to, pressSeconds_);
}

void Button::OnDisable() {
    if (press_.IsActive()) {
        press_.Kill();
        GetTransform().SetLocalScale(restScale_);
    }
    held_ = false;
    ShowState();
}

void Button::OnPointerDown(const PointerEvent&) {
    draggedView_ = nullptr;
    if (!interactable_) return;
    held_ = true;
    if (!press_.IsActive()) restScale_ = GetTransform().LocalScale();
    ScaleTo(restScale_ * pressedScale_);
    if (!pressedSprite_.Empty()) ShowSprite(pressedSprite_);
}

void Button::Release() {
    if (!held_) return;
    held_ = false;
    ScaleTo(restScale_);
    ShowSprite({});
}

void Button::OnPointerDrag(const PointerEvent& e) {
    if (ScrollRect* view = draggedView_.Get()) {
        view->Drag(e);
        return;
    }
    const float moved = std::hypot(e.screen.x - e.pressScreen.x, e.screen.y - e.pressScreen.y);
    if (moved < kDragSlop) return;
    GameObject* parent = GetGameObject().Parent();
    ScrollRect* view = parent ? parent->GetComponentInParent<ScrollRect>() : nullptr;
    if (!view || !view->IsLive()) return;
    Release();
    draggedView_ = view;
    view->BeginDrag(e);
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (ScrollRect* view = draggedView_.Get()) view->EndDrag(e);
    Release();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (draggedView_) {
        draggedView_ = nullptr;
        return;
    }
    Click();
}

}  // namespace dv
