#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "engine/PointerTarget.h"
#include "engine/Routine.h"
#include "mine/characters/CharacterControllerSekeleton.h"

namespace dv {

class CorridorLevelController;
class CorridorWorkerModel;

enum class CorridorWorkerState {
    Idle = 0,
    Clicked = 1,
    WalkingFromStorageToStones = 2,
    WorkingOnStones = 3,
    WalkingFromStonesToStorage = 4,
};

// One digger: walks from the shaft's box to the rock face, digs until its bag
// is full, walks back and hands its load to the shaft. Every time and amount
// is read from its worker model when that leg starts. The rock face lies
// towards +x, the box towards -x; the digger faces the way it goes and plays
// the look of what it does.
class CorridorWorkerController : public CharacterControllerSekeleton, public PointerTarget {
public:
    // Extra walking time at each end of the way, beyond the model's one-way time.
    static constexpr double kWalkExtraSeconds = 0.7;
    static constexpr std::string_view kRig = "Skeletons/Digger";

    // Dresses the digger in its rig and takes its home where it stands.
    void Bind(CorridorLevelController& level, CorridorWorkerModel& model);
    // The worker card's skin index (0..9): the skin and the dig tool.
    void ApplySkin(int k);

    // A trip is running (or waiting for its start delay).
    bool InAnimation() const { return inAnimation_; }
    CorridorWorkerState State() const { return state_; }
    double DelayTime() const { return delayTime_; }
    float CorridorDeltaX() const { return corridorDeltaX_; }
    const CorridorWorkerModel& Model() const { return *model_; }

    void SetDelayTime(double seconds) { delayTime_ = seconds; }
    void SetCorridorDeltaX(float dx);
    void SetCorridorLength(float length) { corridorLength_ = length; }

    // The tap: a digger of an idle shaft is marked, then the shaft decides.
    void OnTap();
    // Both start a trip and mark it running at once, so a second start
    // (a manager's restart, another tap) never runs a trip twice.
    void StartWithDelay();
    void StartMining();

    void OnPointerClick(const PointerEvent&) override { OnTap(); }

protected:
    void Start() override;

private:
    Routine Trip(double delay);
    float HomeX() const { return originalX_ + corridorDeltaX_; }

    Handle<CorridorLevelController> level_;
    CorridorWorkerModel* model_ = nullptr;  // owned by the shaft model, which outlives the scene
    float originalX_ = 0;
    float corridorDeltaX_ = 0;
    float corridorLength_ = 1;
    double delayTime_ = 0;
    bool inAnimation_ = false;
    std::string_view digAnimation_;
    CorridorWorkerState state_ = CorridorWorkerState::Idle;
};

}  // namespace dv
