#pragma once

#include "engine/Behaviour.h"

namespace dv {

// A cherry petal drifting down over the Sakura surface: it sinks and slides
// left while it sways, and once it reaches the ground it starts again above
// the sky at a random place.
class PetalController : public Behaviour {
public:
    // The band it falls through, in world units: from `top` down to `ground`.
    void Init(float top, float ground);

protected:
    void Start() override;
    void Update() override;

private:
    void Restart(bool anywhere);

    float top_ = 7.f;
    float ground_ = 4.f;
    float fall_ = 0.01f;  // world units a frame
    float drift_ = 0.006f;
    float phase_ = 0;
};

}  // namespace dv
