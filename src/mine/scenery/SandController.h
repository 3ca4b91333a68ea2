#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace dv {

class GameObject;

// Two copies of a wide strip of blowing sand laid end to end and slid left
// for ever: the one that leaves on the left goes round behind the other.
class SandController : public Behaviour {
public:
    // World units a frame, from the game's 0.8 canvas pixels.
    static constexpr float kPixelsPerFrame = 0.8f;

    void Init(GameObject& cloud1, GameObject& cloud2, float width);

protected:
    void Start() override;
    void Update() override;
    // Nothing but the picture follows from where the strips are: they are
    // placed from the frames passed whenever a frame comes.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }

private:
    void Place(GameObject& cloud, float startX) const;

    Handle<GameObject> cloud1_;
    Handle<GameObject> cloud2_;
    float width_ = 10.8f;
    float startX_ = 0;
    int64_t frames_ = 0;
};

}  // namespace dv
