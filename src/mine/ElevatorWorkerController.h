#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/PointerTarget.h"
#include "engine/Routine.h"

namespace dv {

class ElevatorController;

// The elevator operator and its cabin. A run goes down shaft by shaft, takes
// from each bought shaft's box what the cabin still has room for, turns back
// when full or at the deepest bought shaft, and unloads into the house.
class ElevatorWorkerController : public Behaviour, public PointerTarget {
public:
    void Bind(ElevatorController& station);

    bool InAnimation() const { return inAnimation_; }
    double Carried() const { return carried_; }
    // The cabin's rest height at the top, taken where the scene placed it.
    float OriginalY() const { return originalY_; }
    // Cabin height at the stop of shaft `tier`.
    float StopY(int tier) const;

    void OnTap() { CheckStartWork(); }
    // Starts a run unless one is in progress.
    void CheckStartWork();

    void OnPointerClick(const PointerEvent&) override { OnTap(); }

private:
    Routine Run();

    Handle<ElevatorController> station_;
    float originalY_ = 0;
    double carried_ = 0;
    bool inAnimation_ = false;
};

}  // namespace dv
