#pragma once

#include "engine/Behaviour.h"
#include "engine/Game.h"
#include "engine/PointerTarget.h"

namespace dv {

// The engine's own little scene, shown until a game boots instead: a few
// sprites in motion and a button that answers taps. It exercises drawing,
// the canvas, input and the frame hooks without any game content.
Game DemoGame();
inline constexpr const char* kDemoSceneName = "Demo";

// The canvas button: each click counts, flashes the button and sends a star
// up from the ground.
class DemoTapButton : public Behaviour, public PointerTarget {
public:
    int Taps() const { return taps_; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    int taps_ = 0;
    double flash_ = 0;  // seconds of highlight left
};

// Swings its object left and right about where it started.
class DemoSwing : public Behaviour {
public:
    float amplitude = 2.f;  // world units
    float period = 3.f;     // seconds

protected:
    void Start() override;
    void Update() override;

private:
    float startX_ = 0;
    double time_ = 0;
};

// Turns its object at a steady rate.
class DemoSpin : public Behaviour {
public:
    float degreesPerSecond = 90.f;

protected:
    void Update() override;
};

// Rises from where it is made and removes itself at the top of the view.
class DemoRiser : public Behaviour {
public:
    float unitsPerSecond = 6.f;

protected:
    void Update() override;
};

// Counts application pauses and records the quit in the preference store,
// so a run from outside can tell that the quit hooks ran.
class DemoLifecycle : public Behaviour {
public:
    static constexpr const char* kQuitKey = "DemoQuitAtFrame";
    int Pauses() const { return pauses_; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    int pauses_ = 0;
};

}  // namespace dv
