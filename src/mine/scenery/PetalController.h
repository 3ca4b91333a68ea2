#pragma once

#include <cstdint>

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
    double NextFrameNeeded(double now) override;

private:
    // Where it is and how it leans `frames` frames after it set off.
    struct Pose {
        double x, y, degrees;
    };
    Pose After(int64_t frames) const;
    bool Landed(const Pose& pose) const;
    void Restart(bool anywhere);

    float top_ = 7.f;
    float ground_ = 4.f;
    double fall_ = 0.01;  // world units a frame
    double drift_ = 0.006;
    double phase_ = 0;
    double setOffX_ = 0;
    double setOffY_ = 0;
    int64_t framesOut_ = 0;
    // The frame after setting off on which it lands and starts again.
    int64_t landsAt_ = 1;
};

}  // namespace dv
