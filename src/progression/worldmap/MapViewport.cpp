/*
 * Holds the map's scale and sends every zoom, drag and reset through Apply, which clamps the
 * offset for the scale in force. The offset has no field here: it is read back from the rect, so
 * each move starts from the last clamped place.
 */
#include "progression/worldmap/MapViewport.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "model/MapZoom.h"

namespace dv {

DV_REGISTER_COMPONENT(MapViewport);

void MapViewport::Awake() {
    // Every opening starts from the whole map.
    scale_ = MapZoom::kMinScale;
    Apply({0, 0});
}

Vector2 MapViewport::Offset() const {
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    return rect ? rect->AnchoredPosition() : Vector2{0, 0};
}

void MapViewport::Zoom(float direction, bool pinching) {
    scale_ = MapZoom::Zoom(scale_, direction, pinching);
    Apply(Offset());
}

void MapViewport::Apply(Vector2 offset) {
    GetGameObject().GetTransform().SetLocalScale(scale_);
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition(MapZoom::ClampOffset(offset, rect->Size(), scale_, kCanvas));
}

void MapViewport::Update() {
    // Counts to zero from either side: -2 calls Zoom with -2 and then -1, one call per step.
    if (const Input* input = Input::Current())
        for (int steps = input->ZoomSteps(); steps != 0; steps += steps > 0 ? -1 : 1)
            Zoom(static_cast<float>(steps));
}

// At scale 2 a delta of 10 moves the offset by 20.
void MapViewport::OnPointerDrag(const PointerEvent& e) {
    // The delta is in the map's own units; the offset lives in its parent's.
    Apply(Offset() + e.delta * scale_);
}

}  // namespace dv
