#pragma once

#include <optional>

#include "data/ContinentType.h"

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

// The currencies each continent has of its own: the one table between coin
// types and continents.
struct ContinentCoins {
    CoinType cash;
    CoinType skillPoint;
};
inline constexpr ContinentArray<ContinentCoins> CONTINENT_COINS{{{
    {CoinType::Cash, CoinType::SkillPointGrass},
    {CoinType::SandCash, CoinType::SkillPointSand},
    {CoinType::SakuraCash, CoinType::SkillPointSakura},
}}};

// The continent whose cash `type` is; none for any other coin type.
constexpr std::optional<ContinentType> CashContinent(CoinType type) {
    for (ContinentType continent : CONTINENTS)
        if (CONTINENT_COINS[continent].cash == type) return continent;
    return std::nullopt;
}

// The continent whose skill points `type` are; none for any other coin type.
constexpr std::optional<ContinentType> SkillPointContinent(CoinType type) {
    for (ContinentType continent : CONTINENTS)
        if (CONTINENT_COINS[continent].skillPoint == type) return continent;
    return std::nullopt;
}

}  // namespace dv
