#pragma once

#include <vector>

#include "model/ISkilledBonusContainer.h"
#include "model/Upgradable.h"

namespace dv {

// How many levels of one station a given amount of cash buys. Cumulative
// prices are summed once so that each question is one search, and the answer
// is then checked against the price the upgrade actually charges (the row by
// row sum of the cost stat): cumulative sums round differently, and a station
// must never show as affordable what the purchase would refuse.
class MaxUpgradeHelper {
public:
    // `bonusContainer` is the station's own container: the station replaces its
    // content when a cost manager's skill starts or ends, and the helper reads it.
    MaxUpgradeHelper(const IUpgradable& upgradeable, const ISkilledBonusContainer& bonusContainer, int tier);

    bool CostReductionManagerActivated() const;
    int GetMaxAffordableNumbersOfLevelsToUpgrade(int currentLevel, double globalDollar) const;
    // A level the tables cannot hold.
    bool IsCheater(int level) const { return level > static_cast<int>(allCosts_.size()) || level < 1; }

private:
    double CostFactor() const;
    // The price of `levels` levels above `currentLevel`, summed as the cost stat sums it.
    double PriceOf(int currentLevel, int levels, double costFactor) const;

    const IUpgradable& upgradeable_;
    const ISkilledBonusContainer& bonusContainer_;
    int maxLevel_;
    int tier_;
    std::vector<double> allCosts_;  // entry i: C(1) + ... + C(i + 1)
};

}  // namespace dv
