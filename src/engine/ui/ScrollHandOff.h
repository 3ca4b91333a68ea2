#pragma once

#include "engine/Handle.h"
#include "engine/PointerTarget.h"

namespace dv {

class GameObject;
class ScrollRect;

// Lets a widget inside a scroll view give up a press that turns into a drag:
// once the pointer has wandered past a small slop, the nearest scroll view
// above the widget takes the drag over and the widget's click is cancelled.
// Without a scroll view above, nothing changes.
class ScrollHandOff {
public:
    // At each press.
    void Reset() {
        view_ = nullptr;
        handedOff_ = false;
    }
    // At each drag; answers whether the scroll view has the drag (from now on, or already).
    bool Drag(GameObject& widget, const PointerEvent& e);
    // At the release.
    void Release(const PointerEvent& e);
    // At the click: true when the press became a scroll, so the click is not one.
    bool TakeClick();

private:
    Handle<ScrollRect> view_;
    bool handedOff_ = false;
};

}  // namespace dv
