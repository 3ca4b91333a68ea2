#pragma once

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/ComponentRegistry.h"
#include "engine/PointerTarget.h"
#include "engine/Property.h"
#include "engine/ui/ScrollHandOff.h"

namespace dv {

// An on/off switch: a click flips `isOn`, shows `graphic` while on and
// `offGraphic` while off, and tells the listeners the new value.
class Toggle : public Behaviour, public PointerTarget {
public:
    static void Describe(PropertyTable<Toggle>& t);

    bool IsOn() const { return isOn_; }
    // Listeners hear only of real changes, and only when `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    void SetGraphics(GameObject* on, GameObject* off) {
        graphic_ = on, offGraphic_ = off;
        ShowState();
    }
    void AddListener(const Object* owner, std::function<void(bool)> fn) {
        onValueChanged_.Add(owner, std::move(fn));
    }

protected:
    void Awake() override { ShowState(); }
    void OnPointerDown(const PointerEvent&) override { scroll_.Reset(); }
    void OnPointerDrag(const PointerEvent& e) override { scroll_.Drag(GetGameObject(), e); }
    void OnPointerUp(const PointerEvent& e) override { scroll_.Release(e); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void ShowState();

    bool isOn_ = false;
    bool interactable_ = true;
    Handle<GameObject> graphic_;
    Handle<GameObject> offGraphic_;
    CallbackList<bool> onValueChanged_;
    ScrollHandOff scroll_;
};

}  // namespace dv
