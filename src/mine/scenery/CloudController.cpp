#include "mine/scenery/CloudController.h"

#include <algorithm>

#include "data/names/Const.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "services/GameServices.h"

namespace dv {

void CloudController::Init(float width, float pixelsPerFrame) {
    width_ = width;
    pace_ = pixelsPerFrame;
}

void CloudController::Start() {
    Vector3 p = GetTransform().LocalPosition();
    p.x = width_ * static_cast<float>(GameServices::Current().random.Range(0, 2)) - width_ / 2;
    GetTransform().SetLocalPosition(p);
}

void CloudController::Update() {
    Vector3 p = GetTransform().LocalPosition();
    p.x -= pace_ / CONST::Screen.PIXEL_PER_UNIT;
    if (p.x < -width_ / 2 - (CONST::Screen.SCREEN_WIDTH / 2)) {
        const float jump = width_ * (3.f + GameServices::Current().random.Value());
        // It comes back from beyond the right edge, never popping up on screen.
        p.x = std::max(p.x + jump, (CONST::Screen.SCREEN_WIDTH / 2) + width_ / 2);
    }
    GetTransform().SetLocalPosition(p);
}

DV_REGISTER_COMPONENT(CloudController);

}  // namespace dv
