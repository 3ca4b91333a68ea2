#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "engine/PointerTarget.h"
#include "engine/Routine.h"
#include "mine/characters/CharacterControllerSekeleton.h"
#include "mine/characters/WorkerLooks.h"

namespace dv {

class GroundController;
class GroundWorkerModel;

enum class GroundWorkerState {
    Waiting = 0,
    Clicked = 1,
    WalkingToHouse = 2,
    WalkingToElevator = 3,
    Loading = 4,
    Unloading = 5,
};

// One transporter: walks to the elevator house, reserves and loads at most
// its capacity, walks back and unloads into the warehouse. The house lies
// towards -x, the way the rig faces; it turns round for the way home.
class GroundWorkerController : public CharacterControllerSekeleton, public PointerTarget {
public:
    // Distance from a transporter's home to the elevator house.
    static constexpr float kWalkDistance = 2.97f;
    static constexpr std::string_view kRig = "Skeletons/Transporter";

    // Dresses the transporter in its rig and takes its home where it stands.
    void Bind(GroundController& station, GroundWorkerModel& model);
    const GroundWorkerModel& Model() const { return *model_; }
    // The worker card's skin index (0..9): the skin and the cart.
    void ApplySkin(int k);

    bool InAnimation() const { return inAnimation_; }
    GroundWorkerState State() const { return state_; }
    double DelayTime() const { return delayTime_; }
    float GroundDeltaX() const { return groundDeltaX_; }
    // The load on its way to the warehouse (0 between trips).
    double Carried() const { return carried_; }
    // How long its latest loading at the house lasts (or lasted), in seconds.
    double LoadingSeconds() const { return loadingSeconds_; }
    // Empties the hands at the warehouse; answers what was carried.
    double TakeCarried();

    void SetDelayTime(double seconds) { delayTime_ = seconds; }
    void SetGroundDeltaX(float dx);

    void OnTap();
    // Both mark the trip running at once, so a start asked for during the
    // delay never runs a second trip.
    void StartWithDelay();
    void StartMoving();

    void OnPointerClick(const PointerEvent&) override { OnTap(); }

private:
    Routine Trip(double delay);
    // The bar over the transporter fills while it loads or unloads.
    void ShowProgress(double seconds);
    float HomeX() const { return originalX_ - groundDeltaX_; }
    bool Walking() const;

    Handle<GroundController> station_;
    GroundWorkerModel* model_ = nullptr;  // owned by the warehouse model, which outlives the scene
    float originalX_ = 0;
    float groundDeltaX_ = 0;
    double delayTime_ = 0;
    double extraction_ = 0;
    double carried_ = 0;
    double loadingSeconds_ = 0;
    bool inAnimation_ = false;
    WorkerLooks::TransporterPair looks_ = WorkerLooks::TransporterAnimations(0);
    GroundWorkerState state_ = GroundWorkerState::Waiting;
};

}  // namespace dv
