/*
 * Reads prices and rewards from the mine-factor rows, looked up by mine number and then by
 * prestige count. Row 0 holds the purchase price, and each later row the step that reaches its
 * count.
 */
#include "model/PrestigeStep.h"

#include "model/PercentReduction.h"

namespace dv {

double ReducedPrestigeCost(double cost, double reductionPercent) {
    return cost * ReductionFactor(reductionPercent);
}

std::optional<PrestigeStep> NextPrestigeStep(const MineFactorIndex& rows, int mineIndex, int prestigeCount,
                                             double reductionPercent) {
    const auto* perMine = rows.Find(mineIndex);
    // The rows are checked at load to run 0..n without gaps, so a next row exists exactly below n.
    if (!perMine || prestigeCount < 0 || prestigeCount >= static_cast<int>(perMine->size()) - 1) return {};
    // With rows 0 to 3 the size is 4, so count 2 still gets row 3 and count 3 gets none. The entry
    // found is itself tested for null before it is dereferenced.
    const auto* next = perMine->Find(prestigeCount + 1);
    if (!next || !*next) return {};
    const auto& row = **next;
    return PrestigeStep{prestigeCount + 1, ReducedPrestigeCost(row.Cost, reductionPercent), row.Cost,
                        row.Factor, row.SuperCashGained};
}

std::optional<double> MinePurchasePrice(const MineFactorIndex& rows, int mineIndex) {
    const auto* perMine = rows.Find(mineIndex);
    const auto* first = perMine ? perMine->Find(0) : nullptr;
    if (!first || !*first) return {};
    return (*first)->Cost;
}

}  // namespace dv
