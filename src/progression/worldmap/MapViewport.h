#pragma once

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/PointerTarget.h"

namespace dv {

// The zoomed and panned map picture: the wheel or + and - zoom it (a pinch's
// desktop stand-in), a drag on the sea or the land moves it, and neither ever
// shows what lies past the map's edge.
class MapViewport : public Behaviour, public PointerTarget {
public:
    static void Describe(PropertyTable<MapViewport>&) {}

    static constexpr Vector2 kCanvas{1080, 1920};

    float Scale() const { return scale_; }
    Vector2 Offset() const;
    // One zoom step in `direction`'s sign; the offset is clamped again afterwards.
    void Zoom(float direction, bool pinching = false);

protected:
    void Awake() override;
    void Update() override;
    // It acts on the wheel's notches, which come with a frame of their own.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }
    void OnPointerDrag(const PointerEvent& e) override;

private:
    void Apply(Vector2 offset);

    float scale_ = 1;
};

}  // namespace dv
