#include "mine/stations/ShaftBuyButton.h"

#include "mine/MineController.h"

namespace dv {

void ShaftBuyButton::Init(MineController& mine, int tier) {
    mine_ = &mine;
    tier_ = tier;
}

void ShaftBuyButton::OnPointerClick(const PointerEvent&) {
    if (MineController* mine = mine_.Get()) mine->BuyShaft(tier_);
}

}  // namespace dv
