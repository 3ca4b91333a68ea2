#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

namespace dv {

class GameObject;

// A small bar over a worker that fills while it loads or unloads: shown
// empty when a timed task starts, full exactly when it ends, then put away.
// It fills by a tween, so it asks for no frames of its own.
class ProgressBarController : public Behaviour {
public:
    static constexpr const char* kBack = "Images/Effects/ProgressBack";
    static constexpr const char* kFill = "Images/Effects/ProgressFill";
    // The fill's width inside the frame, in world units.
    static constexpr float kFillWidth = 1.08f;

    // A hidden bar on `owner` at `at` (local, world units), drawn from `sortingOrder` up.
    static ProgressBarController& Attach(GameObject& owner, Vector2 at, int sortingOrder);

    // Shows the bar filling over `seconds`; a task too short to see (or none) shows nothing.
    void Run(double seconds);
    void Stop();

    bool IsShown() const;
    // How full the bar is, 0 to 1.
    float Fill() const;

private:
    Handle<GameObject> bar_;
    Handle<GameObject> fill_;
    Tween filling_;
};

}  // namespace dv
