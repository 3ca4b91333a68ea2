#pragma once

namespace dv {

// Every currency, item icon and chest kind a reward can name; also the index of
// its rich-text sprite tag (DATA_RESOURCES::TEXT_SPRITE::SPRITE).
enum class CoinType {
    Cash = 0,
    SandCash = 1,
    SakuraCash = 2,
    SuperCash = 3,
    Bolt = 4,
    Clock = 5,
    Multi = 6,
    Infinity = 7,
    SkillPointGrass = 8,
    SkillPointSand = 9,
    SkillPointSakura = 10,
    ChestNormal = 11,
    ChestRare = 12,
    ChestEpic = 13,
    ChestLegendary = 14,
};

inline constexpr int COIN_TYPE_COUNT = 15;

}  // namespace dv
