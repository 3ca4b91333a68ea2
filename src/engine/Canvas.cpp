/*
 * Keeps one process-wide list of canvases: each joins on Awake and leaves in its destructor, and
 * Of filters the list by world, keeping its order.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"

namespace dv {

namespace {

std::vector<Canvas*>& Awoken() {
    static std::vector<Canvas*> awoken;
    return awoken;
}

}  // namespace

DV_REGISTER_COMPONENT(Canvas);

Canvas::~Canvas() {
    std::erase(Awoken(), this);
}

void Canvas::Awake() {
    Awoken().push_back(this);
}

std::vector<Canvas*> Canvas::Of(const World& world) {
    std::vector<Canvas*> out;
    for (Canvas* canvas : Awoken())
        if (&canvas->GetWorld() == &world) out.push_back(canvas);
    return out;
}

}  // namespace dv
