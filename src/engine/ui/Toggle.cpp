/*
 * Flips a switch on a click and shows one of two objects for its state. Pointer events pass
 * through the scroll hand-off first, so a press that became a scroll does not flip it.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"

namespace dv {

DV_REGISTER_COMPONENT(Toggle);

void Toggle::Describe(PropertyTable<Toggle>& t) {
    t.Add("isOn", &Toggle::isOn_)
        .Add("interactable", &Toggle::interactable_)
        .Add("graphic", &Toggle::graphic_)
        .Add("offGraphic", &Toggle::offGraphic_);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    // State and graphics are updated before the listeners run, so they see the new value.
    ShowState();
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::ShowState() {
    if (GameObject* on = graphic_.Get()) on->SetActive(isOn_);
    if (GameObject* off = offGraphic_.Get()) off->SetActive(!isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // TakeClick comes first so that its state is cleared even when the toggle is not interactable.
    if (!scroll_.TakeClick() && interactable_) SetIsOn(!isOn_);
}

}  // namespace dv
