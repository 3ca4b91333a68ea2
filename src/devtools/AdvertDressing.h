#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace dv {

class CorridorController;

// The mine dressed for filming the first shaft: no amount plate and no level
// badge over it, its box always drawn full of ore, the second shaft out of the
// picture, and the crew and the rock face held as they are while the advert
// button changes the level, so every level is filmed with the same framing.
// The shaft's own look redraws the box as it fills and empties and the column
// opens shafts as the game goes on, so the dressing is laid over them again
// after every frame's updates; pieces are found by name, so it follows the
// look wherever the look puts them.
class AdvertDressing : public Behaviour {
public:
    // Dresses the mine of `column` from now on.
    static AdvertDressing& AddTo(CorridorController& column);

protected:
    void LateUpdate() override;

private:
    void Dress();

    Handle<CorridorController> column_;
    std::string fullOre_;  // the box's heap picture when full
};

}  // namespace dv
