#include "mine/menu/ButtonMenuHightlight.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "services/GameServices.h"

namespace dv {

GameObject* ButtonMenuHightlight::Background() const {
    return GetGameObject().FindChild("Background");
}

void ButtonMenuHightlight::Update() {
    GameObject* background = Background();
    if (!background) return;
    Transform& t = background->GetTransform();
    // Kept within one turn: a float angle that only grows loses its fraction after a long session.
    const auto frames = static_cast<float>(GameServices::Current().clock.FramesThisStep());
    t.SetLocalRotation(std::fmod(t.LocalRotation() + kTurn * frames, 360.f));
}

// It only turns, a set angle a frame, and a longer step turns it as far.
double ButtonMenuHightlight::NextFrameNeeded(double) {
    return kNoFrameNeeded;
}

DV_REGISTER_COMPONENT(ButtonMenuHightlight);

}  // namespace dv
