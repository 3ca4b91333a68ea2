#include "mine/scenery/SandController.h"

#include <cmath>

#include "data/names/Const.h"
#include "engine/Clock.h"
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
    startX_ = -width_ / 2 * GameServices::Current().random.Value();
    frames_ = 0;
    if (GameObject* first = cloud1_.Get()) Place(*first, startX_);
    if (GameObject* second = cloud2_.Get()) Place(*second, startX_ + width_);
}

// From where it started and the frames since, wrapped onto the two strips'
// round of twice a width, so that one long step and many short ones agree.
void SandController::Place(GameObject& cloud, float startX) const {
    const double left = -width_ / 2.0 - CONST::Screen.SCREEN_WIDTH / 2.0;
    const double round = 2.0 * width_;
    const double travelled =
        static_cast<double>(kPixelsPerFrame / CONST::Screen.PIXEL_PER_UNIT) * static_cast<double>(frames_);
    double x = startX - left - travelled;
    x = std::fmod(x, round);
    if (x < 0) x += round;
    Vector3 p = cloud.GetTransform().LocalPosition();
    p.x = static_cast<float>(x + left);
    cloud.GetTransform().SetLocalPosition(p);
}

void SandController::Update() {
    frames_ += GameServices::Current().clock.FramesThisStep();
    if (GameObject* first = cloud1_.Get()) Place(*first, startX_);
    if (GameObject* second = cloud2_.Get()) Place(*second, startX_ + width_);
}

DV_REGISTER_COMPONENT(SandController);

}  // namespace dv
