#pragma once

#include <optional>

#include "data/DataTables.h"

namespace dv {

// What a mine's next prestige costs and brings, read off the mine-factor rows
// of its mine number.
struct PrestigeStep {
    int nextCount = 0;
    // In the mine's continent cash, the laboratory's reduction taken off.
    double cost = 0;
    // The table's cost before the reduction (the mine's notice compares against it).
    double fullCost = 0;
    // The table factor the mine has after the step.
    double factor = 0;
    double superCash = 0;
};

using MineFactorIndex = decltype(DataTables::MineFactorsEntityParams);

// A cost with a percent reduction taken off. However large the reduction sum
// grows, the cost stops at nothing: a price below zero would pay the player.
double ReducedPrestigeCost(double cost, double reductionPercent);

// The step from `prestigeCount` to the next count; none past the last row of
// the mine number (or for a mine number the table lacks).
std::optional<PrestigeStep> NextPrestigeStep(const MineFactorIndex& rows, int mineIndex, int prestigeCount,
                                             double reductionPercent);

// The price of buying the mine of `mineIndex` within its continent (count 0's
// cost); none for a mine number the table lacks.
std::optional<double> MinePurchasePrice(const MineFactorIndex& rows, int mineIndex);

}  // namespace dv
