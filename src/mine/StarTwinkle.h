#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

namespace dv {

class GameObject;
class Random;
class SpriteRenderer;

// A glint in the deep rock: a small star somewhere in its box that fades in
// and out for ever, each at its own pace so the deep rows never blink in step.
class StarTwinkle : public Behaviour {
public:
    static constexpr float kMinSeconds = 0.8f;
    static constexpr float kMaxSeconds = 1.6f;

    // Puts a star under `parent` at a random point of the box whose lower left
    // corner is (x, y), drawn in `order`.
    static StarTwinkle& Place(GameObject& parent, float x, float y, float width, float height, int order,
                              Random& random);

protected:
    void Start() override;

private:
    Handle<SpriteRenderer> star_;
    float seconds_ = kMinSeconds;
    Tween fade_;
};

}  // namespace dv
