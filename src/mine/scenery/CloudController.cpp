#include "mine/scenery/CloudController.h"

#include <algorithm>
#include <cmath>

#include "data/names/Const.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Clock.h"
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
    SetOff(p.x);
}

void CloudController::SetOff(float x) {
    setOffX_ = x;
    framesOut_ = 0;
}

float CloudController::LeftEdge() const {
    return -width_ / 2 - (CONST::Screen.SCREEN_WIDTH / 2);
}

// Worked out from where it set off rather than moved a frame at a time, so
// the same frame finds it at the same place however the frames were stepped.
float CloudController::XAfter(int64_t frames) const {
    return setOffX_ - static_cast<float>(static_cast<double>(pace_ / CONST::Screen.PIXEL_PER_UNIT) *
                                         static_cast<double>(frames));
}

void CloudController::Update() {
    framesOut_ += GameServices::Current().clock.FramesThisStep();
    Vector3 p = GetTransform().LocalPosition();
    p.x = XAfter(framesOut_);
    if (p.x < LeftEdge()) {
        const float jump = width_ * (3.f + GameServices::Current().random.Value());
        // It comes back from beyond the right edge, never popping up on screen.
        p.x = std::max(p.x + jump, (CONST::Screen.SCREEN_WIDTH / 2) + width_ / 2);
        SetOff(p.x);
    }
    GetTransform().SetLocalPosition(p);
}

// Its coming round draws from the game's random source, so it must fall on the frame it always would.
double CloudController::NextFrameNeeded(double now) {
    if (pace_ <= 0) return kNoFrameNeeded;
    const double perFrame = pace_ / CONST::Screen.PIXEL_PER_UNIT;
    auto frames = std::max<int64_t>(
        framesOut_ + 1, static_cast<int64_t>(std::floor((setOffX_ - LeftEdge()) / perFrame)) + 1);
    while (frames > framesOut_ + 1 && XAfter(frames - 1) < LeftEdge()) --frames;
    while (XAfter(frames) >= LeftEdge()) ++frames;
    return now + static_cast<double>(frames - framesOut_) * kFrameSeconds;
}

DV_REGISTER_COMPONENT(CloudController);

}  // namespace dv
