#pragma once

#include "engine/Behaviour.h"
#include "engine/Game.h"
#include "engine/PointerTarget.h"
#include "engine/Routine.h"

namespace dv {

// The engine's own little scene, shown until a game boots instead: a few
// sprites in motion and a button that answers taps. It exercises drawing,
// the canvas, input and the frame hooks without any game content.
Game DemoGame();
inline constexpr const char* kDemoSceneName = "Demo";

// The canvas button: each click counts, flashes and bumps the button and
// sends a star up from the ground.
class DemoTapButton : public Behaviour, public PointerTarget {
public:
    int Taps() const { return taps_; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine Flash();

    int taps_ = 0;
};

// Swings its object left and right about where it started, for ever (a tween
// out to one side, then a back-and-forth loop).
class DemoSwing : public Behaviour {
public:
    float amplitude = 2.f;  // world units
    float period = 3.f;     // seconds

protected:
    void Start() override;

private:
    Routine Swing();
};

// Turns its object clockwise, a full turn every `seconds`.
class DemoSpin : public Behaviour {
public:
    float seconds = 4.f;

protected:
    void Start() override;
};

// Pops up where it is made, rises to the top of the view and removes itself.
class DemoRiser : public Behaviour {
public:
    float seconds = 2.f;  // time to the top

protected:
    void Start() override;

private:
    Routine Rise();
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
