#pragma once

namespace dv {

// What a laboratory node does (the skill table's EffectId). Teaser nodes stand
// in the tree for what is to come and do nothing; a root only opens its path.
enum class SkillType {
    Teaser = -1,
    Root = 0,
    SingleMineSkillNode = 1,
    AllMinesSkillNode = 2,
    RegionUnlockCost = 3,
    RegionUnlockDuration = 4,
    PrestigeUpgradeCost = 5,
    AdIdleCashFactor = 6,
    AdBoostFactor = 7,
    AdSingleBoostDuration = 8,
    AdMaxBoostDuration = 9,
    ManagerEffect = 10,
    ManagerEffectDuration = 11,
    ManagerCooldown = 12,
    ManagerCost = 13,
};

}  // namespace dv
