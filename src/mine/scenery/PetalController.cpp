#include "mine/scenery/PetalController.h"

#include <cmath>

#include "data/names/Const.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "services/GameServices.h"

namespace dv {

void PetalController::Init(float top, float ground) {
    top_ = top;
    ground_ = ground;
}

void PetalController::Start() {
    Restart(true);
}

void PetalController::Restart(bool anywhere) {
    Random& random = GameServices::Current().random;
    const float across = 2 * (CONST::Screen.SCREEN_WIDTH / 2) + 2;
    Vector3 p = GetTransform().LocalPosition();
    p.x = -(CONST::Screen.SCREEN_WIDTH / 2) + across * random.Value();
    // The first fall starts anywhere in the band, so the petals do not arrive together.
    p.y = anywhere ? ground_ + (top_ - ground_) * random.Value() : top_;
    fall_ = 0.008f + 0.006f * random.Value();
    drift_ = 0.004f + 0.006f * random.Value();
    phase_ = 6.2832f * random.Value();
    GetTransform().SetLocalPosition(p);
}

void PetalController::Update() {
    Vector3 p = GetTransform().LocalPosition();
    phase_ = std::fmod(phase_ + 0.05f, 6.2832f);
    p.y -= fall_;
    p.x -= drift_ + 0.01f * std::sin(phase_);
    GetTransform().SetLocalPosition(p);
    GetTransform().SetLocalRotation(25.f * std::sin(phase_));
    if (p.y < ground_ || p.x < -(CONST::Screen.SCREEN_WIDTH / 2) - 1) Restart(false);
}

DV_REGISTER_COMPONENT(PetalController);

}  // namespace dv
