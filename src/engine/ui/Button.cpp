/*
 * Turns pointer events into a press animation, a change of picture and a click. OnPointerDown
 * starts a press; Release ends it on pointer up, on a drag that scroll_ takes, or when
 * SetInteractable turns the button off, and held_ makes a second Release do nothing. normalSprite_
 * remembers the game's own picture while a pressed or disabled one is shown.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv {

DV_REGISTER_COMPONENT(Button);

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
    // Release has to come before ShowState: it puts the normal picture back, and would otherwise
    // take off the disabled one just shown.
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
    // Saved only when no state picture is showing, so going from pressed to disabled does not
    // store the pressed one as normal.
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
    scroll_.Reset();
    if (!interactable_) return;
    held_ = true;
    // While a tween runs the scale is only part of the way: a second press at 0.97 would take that
    // as the rest size and shrink to 0.91.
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
    if (scroll_.Drag(GetGameObject(), e)) Release();
}

void Button::OnPointerUp(const PointerEvent& e) {
    scroll_.Release(e);
    Release();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!scroll_.TakeClick()) Click();
}

}  // namespace dv
