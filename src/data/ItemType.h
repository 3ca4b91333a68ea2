#pragma once

namespace dv {

// What a row of the item table gives (its `ItemType` column).
enum class ItemType {
    AddSuperCash = 0,
    IncomeFactor = 1,
    InstantCash = 2,
    AddCashAmount = 3,
    AddSkillPoint = 4,
    AddChest = 5,
};

}  // namespace dv
