/*
 * Decides whether a press on a widget ends as a click or as a scroll. Once Drag has found a live
 * scroll view it passes later events to it. TakeClick clears the state, so it has to come after
 * Release, which would otherwise leave the view dragging.
 */
#include "engine/ui/ScrollHandOff.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace dv {
namespace {
// How far a press may wander (canvas pixels) before it counts as a scroll.
constexpr float kDragSlop = 24.f;
}  // namespace

bool ScrollHandOff::Drag(GameObject& widget, const PointerEvent& e) {
    if (handedOff_) {
        if (ScrollRect* view = view_.Get()) view->Drag(e);
        return true;
    }
    if (std::hypot(e.screen.x - e.pressScreen.x, e.screen.y - e.pressScreen.y) < kDragSlop) return false;
    GameObject* parent = widget.Parent();
    ScrollRect* view = parent ? parent->GetComponentInParent<ScrollRect>() : nullptr;
    if (!view || !view->IsLive()) return false;
    view_ = view;
    handedOff_ = true;
    // The view takes this event as its starting point, so the content does not jump by the slop.
    view->BeginDrag(e);
    return true;
}

void ScrollHandOff::Release(const PointerEvent& e) {
    if (ScrollRect* view = view_.Get(); view && handedOff_) view->EndDrag(e);
}

bool ScrollHandOff::TakeClick() {
    const bool scrolled = handedOff_;
    handedOff_ = false;
    view_ = nullptr;
    return scrolled;
}

}  // namespace dv
