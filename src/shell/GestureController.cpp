/*
 * Turns a pointer's press and release points into one of four directions for the subclass's
 * OnEndDragCallback().
 */
#include "shell/GestureController.h"

#include <cmath>

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(GestureController);

DraggedDirection GestureController::GetDragDirection(Vector2 dragVector) {
    // The comparison is strict, so an exact diagonal counts as vertical: (3, 3) gives Up.
    if (std::abs(dragVector.x) > std::abs(dragVector.y))
        return dragVector.x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
    return dragVector.y > 0 ? DraggedDirection::Up : DraggedDirection::Down;
}

void GestureController::OnPointerUp(const PointerEvent& e) {
    // Screen pixels run down; the directions are named with y up.
    Vector2 drag{e.screen.x - e.pressScreen.x, e.pressScreen.y - e.screen.y};
    const float length = std::hypot(drag.x, drag.y);
    // A release on the press point would divide by zero here.
    if (length > 0) drag = {drag.x / length, drag.y / length};
    OnEndDragCallback(GetDragDirection(drag));
}

}  // namespace dv
