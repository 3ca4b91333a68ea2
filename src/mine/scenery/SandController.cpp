#include "mine/scenery/SandController.h"

#include "data/names/Const.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "services/GameServices.h"

namespace dv {

void SandController::Init(GameObject& cloud1, GameObject& cloud2, float width) {
    cloud1_ = &cloud1;
    cloud2_ = &cloud2;
    width_ = width;
}

void SandController::Start() {
    GameObject* first = cloud1_.Get();
    GameObject* second = cloud2_.Get();
    if (!first || !second) return;
    Vector3 p = first->GetTransform().LocalPosition();
    p.x = -width_ / 2 * GameServices::Current().random.Value();
    first->GetTransform().SetLocalPosition(p);
    p.x += width_;
    second->GetTransform().SetLocalPosition(p);
}

void SandController::Slide(GameObject& cloud) const {
    Vector3 p = cloud.GetTransform().LocalPosition();
    p.x -= kPixelsPerFrame / CONST::Screen.PIXEL_PER_UNIT;
    if (p.x < -width_ / 2 - (CONST::Screen.SCREEN_WIDTH / 2)) p.x += 2 * width_;
    cloud.GetTransform().SetLocalPosition(p);
}

void SandController::Update() {
    if (GameObject* first = cloud1_.Get()) Slide(*first);
    if (GameObject* second = cloud2_.Get()) Slide(*second);
}

DV_REGISTER_COMPONENT(SandController);

}  // namespace dv
