#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/CoinType.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "mine/stations/AmountPlate.h"

namespace dv {

class ElevatorWorkerController;
class GameObject;
class SpriteRenderer;

// How the elevator cabin looks, kept in step with its operator: the cabin's
// back and front by the operator's card skin, the heap of ore inside by how full it is, the cable up to
// the elevator head, and ore rising out of the cabin while a long unload runs.
class CabinLook : public Behaviour {
public:
    // Unloads shorter than this show no rising ore.
    static constexpr double kRisingOreMinSeconds = 0.5;

    // Builds the pieces on the operator's cabin; `cableTopY` is where the
    // cable leaves the elevator head (in the station's space).
    static CabinLook& Dress(ElevatorWorkerController& cabin, std::string_view mineName, CoinType coin,
                            int sortingOrder, float cableTopY);

    int HeapStage() const { return heap_; }
    bool OreRising() const { return rising_.IsActive(); }
    const AmountPlate& Load() const { return load_; }

protected:
    void LateUpdate() override;
    // It shows its station's state, which changes only on the frames the station's routines run.
    double NextFrameNeeded(double now) override;

private:
    void ShowHeap(int heap);

    Handle<ElevatorWorkerController> cabin_;
    Handle<SpriteRenderer> heapSprite_, front_, back_;
    Handle<GameObject> risingOre_, cable_;
    std::array<std::string, 3> heaps_;
    float cableTopY_ = 0;
    int heap_ = -2;
    double carried_ = -1;
    int skin_ = -1;
    bool unloading_ = false;
    Tween rising_;
    AmountPlate load_;
};

}  // namespace dv
