#include "effects/EffectLayer.h"

#include <string>

#include "data/names/Tags.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Letterbox.h"
#include "engine/World.h"

namespace dv {

DV_REGISTER_COMPONENT(EffectLayer);

EffectLayer* EffectLayer::Of(const World& world) {
    GameObject* layer = world.FindWithTag(TAG::EFFECT);
    return layer ? layer->GetComponent<EffectLayer>() : nullptr;
}

void EffectLayer::Awake() {
    GetGameObject().SetTag(std::string(TAG::EFFECT));
}

namespace {

// The point on the canvas: the screen counts down from the top, the canvas up from the bottom.
Vector2 OnCanvas(const World& world, Vector2 point) {
    CameraView view;
    if (const Camera* camera = world.FindObjectOfType<Camera>()) view = camera->View();
    const PixelPoint screen = view.WorldToScreen(point.x, point.y);
    return {screen.x, kCanvasHeight - screen.y};
}

}  // namespace

Vector2 EffectLayer::FromWorld(Vector2 world) const {
    return GetGameObject().GetTransform().InverseTransformPoint(OnCanvas(GetWorld(), world));
}

bool EffectLayer::Shows(Vector2 world) const {
    const Vector2 at = OnCanvas(GetWorld(), world);
    return at.x >= 0 && at.x <= kCanvasWidth && at.y >= 0 && at.y <= kCanvasHeight;
}

}  // namespace dv
