#pragma once

#include "effects/EffectPicture.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

namespace dv {

class GameObject;

// A glow pulsing behind something that asks for a tap (a shaft the player can
// afford, a first upgrade): on while the reason lasts, off otherwise. It
// pulses by looping tweens, so it asks for no frames of its own.
class AttentionFlash : public Behaviour {
public:
    static constexpr double kPulseSeconds = 0.6;

    struct Look {
        float scale = 1;  // the glow's size at its widest (the drawing is 256 px across)
        Vector2 at{};     // the glow's centre, local to the flashing object
        int sortingOrder = 0;
        EffectPicture::Space space = EffectPicture::Space::World;
    };

    // Puts a flash, off, on `target`.
    static AttentionFlash& Attach(GameObject& target, const Look& look);

    void SetOn(bool on);
    bool IsOn() const { return on_; }
    GameObject* Glow() const { return glow_.Get(); }

private:
    Handle<GameObject> glow_;
    Look look_;
    Tween pulse_;
    Tween swell_;
    bool on_ = false;
};

}  // namespace dv
