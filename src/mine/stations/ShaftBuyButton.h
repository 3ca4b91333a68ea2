#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/PointerTarget.h"

namespace dv {

class MineController;

// The cash buy button of an unbought shaft.
class ShaftBuyButton : public Behaviour, public PointerTarget {
public:
    void Init(MineController& mine, int tier);
    void OnPointerClick(const PointerEvent&) override;

private:
    Handle<MineController> mine_;
    int tier_ = 0;
};

}  // namespace dv
