#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "mine/stations/AmountPlate.h"

namespace dv {

class CorridorLevelController;
class GameObject;
class Random;
class SpriteRenderer;

// How a bought shaft looks, kept in step with it: the tunnel, its timbering
// and lights by level stage, the shaft's number over the tunnel's mouth, the
// box by level stage with its heap of ore by how full it is and the amount on
// its face, the rock face at the end of the mined length with the
// mine's ore in it, and the box tipping while the elevator empties it.
//
// The tunnel runs from the elevator (-x) to the rock face (+x); the pictures
// are drawn with the box end on the right, so the directional ones are
// mirrored.
class ShaftLook : public Behaviour {
public:
    // Lights flicker through their three frames at this rate.
    static constexpr double kLightFrameSeconds = 0.15;
    // The rock face may change its picture this often at most.
    static constexpr double kRockChangeSeconds = 5.0;

    // Builds the pieces under `mineGroup` (the shaft's bought view) and places
    // the digger group on the tunnel floor.
    static ShaftLook& Dress(CorridorLevelController& shaft, GameObject& mineGroup, int continent,
                            std::string_view mineName, int sortingOrder, Random& random);

    int HeapStage() const { return heap_; }
    const AmountPlate& BoxAmount() const { return boxAmount_; }

protected:
    void Update() override;
    // It shows its station's state, which changes only on the frames the station's routines run.
    double NextFrameNeeded(double now) override;

private:
    void Build(int continent, std::string_view mineName, Random& random);
    void ScatterOre(std::string_view mineName, Random& random);
    void Refresh();
    void ApplyStage(int stage);
    void ChangeRockFace();
    void TipBox(double seconds);
    // What the box holds when one round of every digger came back.
    double RoundLoad() const;

    Handle<CorridorLevelController> shaft_;
    Random* random_ = nullptr;  // the game's, which outlives every scene
    int order_ = 0;
    std::array<std::string, 3> rockFaces_;
    Handle<SpriteRenderer> timbering_, box_, heapSprite_, rockFace_, light1_, light2_;
    Handle<GameObject> rockMass_;
    AmountPlate boxAmount_;
    std::array<std::string, 3> heaps_;
    std::string_view lightSprite_;
    int stage_ = -1;
    int heap_ = -2;
    // What the look was last drawn for.
    int level_ = -1;
    size_t crew_ = 0;
    double boxShown_ = -1;
    double roundLoad_ = 0;
    int lightFrame_ = 0;
    double lastRockChange_ = 0;
    Tween tilt_;
};

}  // namespace dv
