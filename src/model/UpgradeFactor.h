#pragma once

#include <algorithm>

#include "model/AbstractStatValue.h"

namespace dv {

// The amount chosen in the upgrade dialog.
enum class UpgradeFactor { X1 = 0, X10 = 1, X50 = 2, Max = 3 };

// What one press of the upgrade button would buy: a number of levels and their
// price. At the maximum level it offers nothing, so the −1 that prices a level
// beyond the table can never be charged.
struct UpgradeOffer {
    int levels = 0;
    double price = 0;

    bool CanBuy(double cash) const { return levels > 0 && price >= 0 && price <= cash; }
};

// `Station` is a shaft, elevator or warehouse model and `upgradeCost` its upgrade-cost stat.
template <typename Station>
UpgradeOffer MakeUpgradeOffer(const Station& station, const AbstractStatValue<double>& upgradeCost,
                              UpgradeFactor factor, double cash) {
    const int left = station.MaxLevel() - station.Level();
    int wanted = 1;
    switch (factor) {
        case UpgradeFactor::X1:
            break;
        case UpgradeFactor::X10:
            wanted = 10;
            break;
        case UpgradeFactor::X50:
            wanted = 50;
            break;
        case UpgradeFactor::Max:
            // With too little cash for even one level, Max still shows the next one.
            wanted = std::max(1, station.GetMaxAffordableNumbersOfLevelsToUpgrade(cash));
            break;
    }
    UpgradeOffer offer;
    offer.levels = std::clamp(wanted, 0, std::max(left, 0));
    offer.price = offer.levels > 0 ? upgradeCost.ValueAtNextLevel(offer.levels) : 0;
    return offer;
}

}  // namespace dv
