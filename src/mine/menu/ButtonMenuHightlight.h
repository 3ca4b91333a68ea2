#pragma once

#include "engine/Behaviour.h"

namespace dv {

class GameObject;

// A side button of the mine's menu whose halo (its child "Background")
// turns slowly, so offers and rewards catch the eye.
class ButtonMenuHightlight : public Behaviour {
public:
    // Degrees a frame.
    static constexpr float kTurn = 2.f;

    GameObject* Background() const;

protected:
    void Update() override;
    double NextFrameNeeded(double now) override;
};

}  // namespace dv
