#include "effects/EffectLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/names/Tags.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Letterbox.h"
#include "engine/World.h"

namespace dv {

DV_REGISTER_COMPONENT(EffectLayer);

namespace {

// Every awoken layer, oldest first: the newest of a world holds the tag, so a
// scene loaded on top (the world map over the mine) shows the rewards it pays
// on its own layer, and the one below gets them back when it goes.
std::vector<Handle<EffectLayer>>& Layers() {
    static std::vector<Handle<EffectLayer>> layers;
    return layers;
}

void Prune() {
    std::erase_if(Layers(), [](const Handle<EffectLayer>& layer) { return !layer; });
}

// The point on the canvas: the screen counts down from the top, the canvas up from the bottom.
Vector2 OnCanvas(const World& world, Vector2 point) {
    CameraView view;
    if (const Camera* camera = world.FindObjectOfType<Camera>()) view = camera->View();
    const PixelPoint screen = view.WorldToScreen(point.x, point.y);
    return {screen.x, kCanvasHeight - screen.y};
}

}  // namespace

EffectLayer* EffectLayer::Of(const World& world) {
    GameObject* layer = world.FindWithTag(TAG::EFFECT);
    return layer ? layer->GetComponent<EffectLayer>() : nullptr;
}

void EffectLayer::Awake() {
    Prune();
    for (const Handle<EffectLayer>& layer : Layers())
        if (&layer->GetWorld() == &GetWorld()) layer->GetGameObject().SetTag("");
    Layers().emplace_back(this);
    GetGameObject().SetTag(std::string(TAG::EFFECT));
}

void EffectLayer::OnDestroy() {
    std::erase_if(Layers(),
                  [this](const Handle<EffectLayer>& layer) { return !layer || layer.Get() == this; });
    for (auto it = Layers().rbegin(); it != Layers().rend(); ++it)
        if (&(*it)->GetWorld() == &GetWorld() && !(*it)->IsDestroying()) {
            (*it)->GetGameObject().SetTag(std::string(TAG::EFFECT));
            break;
        }
}

Vector2 EffectLayer::FromWorld(Vector2 world) const {
    return GetGameObject().GetTransform().InverseTransformPoint(OnCanvas(GetWorld(), world));
}

bool EffectLayer::Shows(Vector2 world) const {
    const Vector2 at = OnCanvas(GetWorld(), world);
    return at.x >= 0 && at.x <= kCanvasWidth && at.y >= 0 && at.y <= kCanvasHeight;
}

}  // namespace dv
