#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/PointerTarget.h"

namespace dv {

class AttentionFlash;
class MineController;

// The cash buy button of an unbought shaft. It glows while the cash covers
// its price, so the player sees the moment the next shaft can be had.
class ShaftBuyButton : public Behaviour, public PointerTarget {
public:
    void Init(MineController& mine, int tier);
    void OnPointerClick(const PointerEvent&) override;

    bool Flashing() const;

private:
    void CheckUpgradable();

    Handle<MineController> mine_;
    Handle<AttentionFlash> flash_;
    int tier_ = 0;
};

}  // namespace dv
