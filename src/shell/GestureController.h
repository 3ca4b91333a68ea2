#pragma once

#include "engine/PointerTarget.h"
#include "engine/Vector.h"
#include "shell/BaseDialog.h"

namespace dv {

enum class DraggedDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

// A dialog that reports swipes: when a drag on it ends, the way from the press
// to the release is classified and handed to OnEndDragCallback.
class GestureController : public BaseDialog, public PointerTarget {
public:
    // Mostly sideways is Right or Left; otherwise Up when it rises, else Down
    // (a drag straight down, or one of length zero, is Down). y points up.
    static DraggedDirection GetDragDirection(Vector2 dragVector);

protected:
    virtual void OnEndDragCallback(DraggedDirection /*direction*/) {}
    void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace dv
