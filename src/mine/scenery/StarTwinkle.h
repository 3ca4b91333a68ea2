#pragma once

#include "engine/SpriteRenderer.h"

namespace dv {

class GameObject;
class Random;

// A glint in the deep rock: a small star somewhere in its box that fades in
// and out for ever, each at its own pace so the deep rows never blink in step.
// Its brightness is worked out from the game time when it is drawn, so a star
// costs nothing in the frames no one sees: the headless game simulates the
// deep rows' forty stars for free, where a fade tween each cost a fifth of it.
class StarTwinkle : public SpriteRenderer {
public:
    // One fade, in or out.
    static constexpr float kMinSeconds = 0.8f;
    static constexpr float kMaxSeconds = 1.6f;

    // Puts a star under `parent` at a random point of the box whose lower left
    // corner is (x, y), drawn in `order`.
    static StarTwinkle& Place(GameObject& parent, float x, float y, float width, float height, int order,
                              Random& random);

    float FadeSeconds() const { return seconds_; }
    // How bright it is at game time `now`, 0..1: out, in over one fade, and out again over the next.
    float Glow(double now) const;

    void Draw(Painter& painter, const DrawContext& context, const Affine2& localToScreen) const override;

private:
    float seconds_ = kMinSeconds;
    // Where in its fades it is at time 0, as a part of one whole in-and-out.
    float phase_ = 0;
};

}  // namespace dv
