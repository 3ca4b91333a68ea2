/*
 * Derives the shop's prices and its sales limit from plain numbers, with no state of its own: cash
 * prices grow geometrically, super cash prices are flat.
 */
#include "progression/skillshop/SkillShopPrice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/names/MiscParams.h"

namespace dv {

double NextSkillPointCost(int boughtForCash, int next) {
    // A damaged save's negative count must not make points cheaper than the first.
    const int b = std::max(boughtForCash, 0) + std::max(next, 0);
    return MISC_PARAMS::SKILL_POINT_COST_INIT * std::pow(MISC_PARAMS::SKILL_POINT_COST_FACTOR, b);
}

double Next10SkillPointCost(int boughtForCash) {
    double sum = 0;
    for (int i = 0; i < 10; ++i) sum += NextSkillPointCost(boughtForCash, i);
    return sum;
}

double SuperCashSkillPointCost(bool tenPack) {
    return MISC_PARAMS::PRICE_SUPER_CASH_SKILL_POINT * (tenPack ? 10 : 1);
}

// Added in 64 bits so that a huge networth cannot overflow. Landing exactly on the maximum still
// sells: 90 + 10 against 100 gives false.
bool IsMaxSkillPoint(int networth, int count, int pathMaximum) {
    return static_cast<std::int64_t>(networth) + count > pathMaximum;
}

}  // namespace dv
