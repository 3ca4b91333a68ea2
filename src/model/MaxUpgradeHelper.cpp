/*
 * Answers how many levels a sum of cash buys by searching running totals of the unreduced prices.
 * The cost factor is read from the station's container at each question and applied during the
 * search, so the totals stay valid when a cost skill starts or ends. Close to a price boundary the
 * count is settled by summing the rows again.
 */
#include "model/MaxUpgradeHelper.h"

#include <algorithm>
#include <cmath>

#include "model/BonusFactor.h"

namespace dv {

MaxUpgradeHelper::MaxUpgradeHelper(const IUpgradable& upgradeable,
                                   const ISkilledBonusContainer& bonusContainer, int tier)
    : upgradeable_(upgradeable),
      bonusContainer_(bonusContainer),
      maxLevel_(upgradeable.MaxLevel()),
      tier_(tier) {
    allCosts_.reserve(maxLevel_);
    double sum = 0;
    for (int level = 1; level <= maxLevel_; ++level) {
        sum += upgradeable_.Cost(level, tier_);
        allCosts_.push_back(sum);
    }
}

bool MaxUpgradeHelper::CostReductionManagerActivated() const {
    return BonusFactor{bonusContainer_.UpgradeCostFactor()}.Acts();
}

double MaxUpgradeHelper::CostFactor() const {
    // The same rule as the cost stat: the laboratory only strengthens a reduction.
    const double factor = bonusContainer_.UpgradeCostFactor();
    return factor < 1.0 ? bonusContainer_.TotalUpgradeCostFactor() : factor;
}

double MaxUpgradeHelper::PriceOf(int currentLevel, int levels, double costFactor) const {
    double sum = 0;
    for (int level = currentLevel + 1; level <= currentLevel + levels; ++level)
        sum += upgradeable_.Cost(level, tier_);
    return sum * costFactor;
}

int MaxUpgradeHelper::GetMaxAffordableNumbersOfLevelsToUpgrade(int currentLevel, double globalDollar) const {
    // Written as a negation so that a NaN amount is refused along with a negative one; the level
    // check keeps the index below inside the totals.
    if (IsCheater(currentLevel) || !(globalDollar >= 0)) return 0;
    const double k = CostFactor();
    // Adding what the levels so far cost makes the cash comparable with the totals. With prices
    // 10, 20, 30, 40, level 2 and 45 in cash at factor 1, the budget is 75; the last total within
    // it is 60 at index 2, so one level is affordable.
    const double budget = globalDollar + allCosts_[currentLevel - 1] * k;
    // Cumulative prices never decrease, so the last affordable index is found by bisection.
    const auto fits = std::upper_bound(allCosts_.begin(), allCosts_.end(), budget,
                                       [k](double b, double cumulative) { return b < cumulative * k; });
    const int lastIndex = static_cast<int>(fits - allCosts_.begin()) - 1;
    int levels = std::clamp(lastIndex + 1 - currentLevel, 0, maxLevel_ - currentLevel);
    // Far from the boundary both sums agree; near it, the charged price decides.
    const auto nearBudget = [&](int index) {
        return index >= 0 && index < maxLevel_ && std::abs(allCosts_[index] * k - budget) <= budget * 1e-9;
    };
    if (nearBudget(lastIndex) || nearBudget(lastIndex + 1)) {
        while (levels > 0 && PriceOf(currentLevel, levels, k) > globalDollar) --levels;
        while (levels < maxLevel_ - currentLevel && PriceOf(currentLevel, levels + 1, k) <= globalDollar)
            ++levels;
    }
    return levels;
}

}  // namespace dv
