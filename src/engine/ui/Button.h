#pragma once

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/ComponentRegistry.h"
#include "engine/PointerTarget.h"
#include "engine/Property.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollHandOff.h"

namespace dv {

// A UI button: a click is a press that began on it and a release still over
// it (the input decides that); a press that turns into a drag inside a scroll
// view moves the view instead and clicks nothing. While not interactable it
// ignores the pointer and its picture carries the disabled tint. The press
// animation ("Animation/ButtonUI"): the button shrinks to `pressedScale` while
// held and grows back on release; an optional pressed picture replaces the
// normal one while held.
class Button : public Behaviour, public PointerTarget {
public:
    static void Describe(PropertyTable<Button>& t);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Listeners die with their owner.
    void AddListener(const Object* owner, std::function<void()> fn) { onClick_.Add(owner, std::move(fn)); }
    void RemoveAllListeners() { onClick_.Clear(); }
    // Runs the click as a tap would (tests, keyboard shortcuts); nothing while not interactable.
    void Click();
    bool Held() const { return held_; }
    void SetPressedSprite(std::string resourcePath) { pressedSprite_.path = std::move(resourcePath); }
    // Shown instead of the disabled tint (a grey button: art wants it without colour, not darker).
    void SetDisabledSprite(std::string resourcePath) {
        disabledSprite_.path = std::move(resourcePath);
        ShowState();
    }
    Image* TargetGraphic() const { return target_.Get(); }
    // 1 keeps a large button (a whole bar) from shrinking under the finger.
    void SetPressedScale(float scale) { pressedScale_ = scale; }

protected:
    void Awake() override;
    void OnDisable() override;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void Release();
    void ShowState();
    // Swaps the picture for one of the state's own (empty: back to the game's own).
    void ShowSprite(const ResourcePath& sprite);
    void ScaleTo(Vector2 to);

    bool interactable_ = true;
    Handle<Image> target_;
    Color disabledTint_ = Color::FromBytes(0x9A, 0x9A, 0x9A);
    ResourcePath pressedSprite_;
    ResourcePath disabledSprite_;
    float pressedScale_ = 0.94f;
    float pressSeconds_ = 0.08f;

    CallbackList<> onClick_;
    Tween press_;
    Vector2 restScale_{1, 1};  // taken at each press, so scale the game sets between presses holds
    bool held_ = false;
    std::string normalSprite_;
    ScrollHandOff scroll_;
};

}  // namespace dv
