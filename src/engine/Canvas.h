#pragma once

#include <vector>

#include "engine/Component.h"

namespace dv {

// Marks the root of the UI: everything below it is laid out in canvas
// pixels (origin at the canvas's bottom-left corner, y up, 1080 × 1920), is
// drawn after the whole world and gets the pointer before the world does.
// The canvas object itself normally stays at the origin.
class Canvas : public Component {
public:
    ~Canvas() override;

    // Every awoken canvas of the world, active or not, in the order they
    // awoke: the layout pass visits these every frame instead of searching
    // the whole tree for them.
    static std::vector<Canvas*> Of(const World& world);

protected:
    void Awake() override;
};

}  // namespace dv
