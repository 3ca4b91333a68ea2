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
}

float CloudController::LeftEdge() const {
    return -width_ / 2 - (CONST::Screen.SCREEN_WIDTH / 2);
}

float CloudController::FrameDrift() const {
    return pace_ / CONST::Screen.PIXEL_PER_UNIT;
}

void CloudController::Update() {
    Vector3 p = GetTransform().LocalPosition();
    // Its pace is per frame, so a step over several frames drifts as far as they would.
    p.x -= FrameDrift() * static_cast<float>(GameServices::Current().clock.FramesThisStep());
    if (p.x < LeftEdge()) {
        const float jump = width_ * (3.f + GameServices::Current().random.Value());
        // It comes back from beyond the right edge, never popping up on screen.
        p.x = std::max(p.x + jump, (CONST::Screen.SCREEN_WIDTH / 2) + width_ / 2);
    }
    GetTransform().SetLocalPosition(p);
}

// Its coming round draws from the game's random source, so it must fall on the frame it always would.
double CloudController::NextFrameNeeded(double now) {
    const float drift = FrameDrift();
    if (drift <= 0) return kNoFrameNeeded;
    const float over = GetTransform().LocalPosition().x - LeftEdge();
    const double frames = std::max(1.0, std::floor(static_cast<double>(over) / drift) + 1);
    return now + frames * kFrameSeconds;
}

DV_REGISTER_COMPONENT(CloudController);

}  // namespace dv
