#pragma once

namespace dv {

// What a super-cash payment buys; None pays at once without asking.
enum class SpendSuperCashType {
    UnlockMineShaft = 0,
    UnlockTierRock = 1,
    PurchaseBoostItem = 2,
    PurchaseSkillPoint = 3,
    None = 4,
};

}  // namespace dv
