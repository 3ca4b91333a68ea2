#pragma once

#include <string>
#include <vector>

#include "data/ManagerArea.h"
#include "data/UpgradeType.h"
#include "mine/upgrades/UpgradeStation.h"
#include "model/UpgradeFactor.h"

namespace dv {

// One stat row of the upgrade dialog.
struct UpgradeRow {
    UpgradeType type = UpgradeType::Load;
    double amount = 0;
    std::string suffix;  // "/秒" for rates
    std::string value;   // the amount as shown: short money format and the suffix
    std::string gain;    // what the chosen levels add; empty at the maximum
    bool withIcon = false;
    bool bonus = false;  // a manager skill raises it: shown in the bonus colour
};

// Everything the upgrade dialog shows of one station for a chosen amount and
// the player's cash. Kept apart from the widgets so it can be read and tested
// without them.
struct UpgradeState {
    ManagerArea area = ManagerArea::None;
    std::string title;
    int level = 0;
    bool isMaxLevel = false;
    // Nothing to buy at the maximum: levels 0 and price 0, never the table's −1.
    UpgradeOffer offer;
    bool affordable = false;
    int nextBigUpgradeLevel = 0;
    double nextSuperCashGain = 0;
    float progress = 1;
    std::vector<UpgradeRow> rows;
};

UpgradeState ReadUpgradeState(const IUpgradeStation::Model& model, UpgradeFactor factor, double cash);

}  // namespace dv
