#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

namespace dv {

class SpriteRenderer;

// The sun's glow: it starts fully transparent and then breathes, fading in
// and out while it swells a little.
class SunController : public Behaviour {
public:
    static constexpr double kBreathSeconds = 2.5;
    static constexpr float kGlowAlpha = 0.9f;

    void Init(SpriteRenderer& glow);

protected:
    void Start() override;

private:
    Handle<SpriteRenderer> glow_;
    Tween fade_;
    Tween swell_;
};

}  // namespace dv
