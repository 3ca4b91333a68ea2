#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace dv {

// A cloud (or a bird) crossing the sky from right to left at a steady pace;
// past the left edge it comes round again from the right, a random three to
// four of its widths further on, so the sky never repeats exactly.
class CloudController : public Behaviour {
public:
    // World units the picture is wide, and its pace in canvas pixels a frame.
    void Init(float width, float pixelsPerFrame = 1.f);
    float Width() const { return width_; }

protected:
    void Start() override;
    void Update() override;
    double NextFrameNeeded(double now) override;

private:
    // Where it turns round; where it is `frames` frames after it last set off.
    float LeftEdge() const;
    float XAfter(int64_t frames) const;
    void SetOff(float x);

    float width_ = 3.8f;
    float pace_ = 1.f;
    float setOffX_ = 0;
    int64_t framesOut_ = 0;
};

}  // namespace dv
