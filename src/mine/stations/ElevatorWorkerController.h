#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "engine/PointerTarget.h"
#include "engine/Routine.h"
#include "mine/characters/CharacterControllerSekeleton.h"

namespace dv {

class ElevatorController;

// What the cabin is doing, for the pieces that show it.
enum class ElevatorPhase { Idle, Down, Loading, Up, Unloading };

// The elevator operator and its cabin. A run goes down shaft by shaft, takes
// from each bought shaft's box what the cabin still has room for, turns back
// when full or at the deepest bought shaft, and unloads into the house. The
// operator (a child of the cabin) waves at every stop and at the unload.
class ElevatorWorkerController : public CharacterControllerSekeleton, public PointerTarget {
public:
    static constexpr std::string_view kRig = "Skeletons/Operator";
    // The operator stands in the cabin a little smaller than the people outside.
    static constexpr float kOperatorScale = 0.8f;

    // Dresses the operator (on the cabin's child "Operator") and takes the
    // cabin's rest height where it stands.
    void Bind(ElevatorController& station);
    // The worker card's skin index (0..9): the operator's skin and the cabin's.
    void ApplySkin(int k);
    int SkinIndex() const { return skinIndex_; }

    ElevatorPhase Phase() const { return phase_; }
    // How long the current phase lasts, in seconds.
    double PhaseSeconds() const { return phaseSeconds_; }

    ElevatorController* Station() const { return station_.Get(); }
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
    void Enter(ElevatorPhase phase, double seconds);

    Handle<ElevatorController> station_;
    float originalY_ = 0;
    double carried_ = 0;
    bool inAnimation_ = false;
    ElevatorPhase phase_ = ElevatorPhase::Idle;
    int skinIndex_ = 0;
    double phaseSeconds_ = 0;
};

}  // namespace dv
