#pragma once

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

namespace dv {

class GameObject;

// The arrow pointing down at what a step wants tapped. It hangs from its target,
// so it follows it and goes with it, and bobs for as long as it lives: up by
// `kRise` and back, 0.65 s each way, by a looping tween that asks for no frames.
// A world arrow measures in world units; the interface one (below) in canvas pixels.
class TutorialArrowController : public Behaviour {
public:
    static constexpr double kBobSeconds = 0.65;
    static constexpr float kRise = 0.2f;

    static void Describe(PropertyTable<TutorialArrowController>&) {}

    virtual bool IsUI() const { return false; }
    // What it points at: the object it hangs from.
    GameObject* Target() const;
    // Hangs it `distance` above the target's middle (units of the target's space: the
    // interface's are 100 canvas pixels).
    virtual void PointAt(GameObject& target, float distance);

protected:
    void Start() override;
    virtual Tween Bob();

    Tween bob_;
};

class TutorialArrowUIController : public TutorialArrowController {
public:
    static constexpr float kRisePixels = 20;
    // Drawn this many orders above the target's picture.
    static constexpr int kAbove = 20;

    static void Describe(PropertyTable<TutorialArrowUIController>&) {}

    bool IsUI() const override { return true; }
    void PointAt(GameObject& target, float distance) override;

protected:
    Tween Bob() override;
};

}  // namespace dv
