#include "mine/menu/ButtonMenuHightlight.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace dv {

GameObject* ButtonMenuHightlight::Background() const {
    return GetGameObject().FindChild("Background");
}

void ButtonMenuHightlight::Update() {
    GameObject* background = Background();
    if (!background) return;
    Transform& t = background->GetTransform();
    // Kept within one turn: a float angle that only grows loses its fraction after a long session.
    t.SetLocalRotation(std::fmod(t.LocalRotation() + kTurn, 360.f));
}

DV_REGISTER_COMPONENT(ButtonMenuHightlight);

}  // namespace dv
