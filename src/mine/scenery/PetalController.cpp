#include "mine/scenery/PetalController.h"

#include <cmath>

#include "data/names/Const.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "services/GameServices.h"

namespace dv {
namespace {

constexpr double kSwayPerFrame = 0.05;  // radians
constexpr double kSwayUnits = 0.01;
constexpr double kLeanDegrees = 25;

}  // namespace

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
    setOffX_ = -(CONST::Screen.SCREEN_WIDTH / 2) + across * random.Value();
    // The first fall starts anywhere in the band, so the petals do not arrive together.
    setOffY_ = anywhere ? ground_ + (top_ - ground_) * random.Value() : top_;
    fall_ = 0.008f + 0.006f * random.Value();
    drift_ = 0.004f + 0.006f * random.Value();
    phase_ = 6.2832f * random.Value();
    framesOut_ = 0;
    // Landing draws from the game's random source, which the rest of the game
    // shares: it is worked out once here, so that it falls on the same frame
    // however the frames are stepped. The fall is steady, so it lands within
    // the band's height over the slowest fall.
    landsAt_ = 1;
    while (!Landed(After(landsAt_))) ++landsAt_;
    const Pose pose = After(0);
    GetTransform().SetLocalPosition(
        {static_cast<float>(pose.x), static_cast<float>(pose.y), GetTransform().LocalPosition().z});
    GetTransform().SetLocalRotation(static_cast<float>(pose.degrees));
}

// The sway is a sine of the frames passed: its sum over them has a closed form,
// sum of sin(phase + k·a) for k = 1..n = sin(phase + (n+1)·a/2) · sin(n·a/2) / sin(a/2).
PetalController::Pose PetalController::After(int64_t frames) const {
    const double n = static_cast<double>(frames);
    const double sway = std::sin(phase_ + (n + 1) * kSwayPerFrame / 2) * std::sin(n * kSwayPerFrame / 2) /
                        std::sin(kSwayPerFrame / 2);
    return {setOffX_ - drift_ * n - kSwayUnits * sway, setOffY_ - fall_ * n,
            kLeanDegrees * std::sin(phase_ + n * kSwayPerFrame)};
}

bool PetalController::Landed(const Pose& pose) const {
    return pose.y < ground_ || pose.x < -(CONST::Screen.SCREEN_WIDTH / 2) - 1;
}

void PetalController::Update() {
    framesOut_ += GameServices::Current().clock.FramesThisStep();
    if (framesOut_ >= landsAt_) {
        Restart(false);
        return;
    }
    const Pose pose = After(framesOut_);
    GetTransform().SetLocalPosition(
        {static_cast<float>(pose.x), static_cast<float>(pose.y), GetTransform().LocalPosition().z});
    GetTransform().SetLocalRotation(static_cast<float>(pose.degrees));
}

double PetalController::NextFrameNeeded(double now) {
    return now + static_cast<double>(landsAt_ - framesOut_) * kFrameSeconds;
}

DV_REGISTER_COMPONENT(PetalController);

}  // namespace dv
