#pragma once

#include <array>

#include "data/DataTables.h"
#include "data/ManagerArea.h"
#include "data/ManagerEffect.h"
#include "data/OrderedMap.h"

namespace dv {

class ManagerSkillEffects;

// The laboratory's percentage sums over every bought node, by what they feed.
// Reductions are summed as they stand; whoever turns one into a price or a time
// clamps it (ReductionFactor), so a sum past 100 never pays the player.
struct LabPercentages {
    double RockUnlockCostReduction = 0;
    double RockUnlockDurationReduction = 0;
    double PrestigeCostReduction = 0;
    double Adx2IdleCashFactor = 0;
    double AdBoostx2Factor = 0;
    double AdSingleBoostx2Duration = 0;
    double AdMaxBoostx2Duration = 0;
    double ManagerCostBoost = 0;
    // By ManagerEffect id (0 and the ids no station uses stay 0).
    std::array<double, 17> ManagerEffectBoost{};
    // By ManagerArea (None stays 0).
    std::array<double, 4> ManagerEffectDurationBoost{};
    std::array<double, 4> ManagerCooldownBoost{};

    double EffectBoost(ManagerEffect effect) const;
};

// A node's value at `level`, in percent: the table's entry for that level, 0 for
// a level the row has no entry for (0, or past a list a damaged save outgrew).
double SkillNodeValue(const DataTables::SkillRow& row, int level);

// The sums of the saved levels; ids the table does not know count for nothing.
LabPercentages SumLabPercentages(const OrderedMap<int, int>& levels,
                                 const OrderedMap<int, const DataTables::SkillRow*>& rows);

// Writes the manager factors and the duration and cooldown percentages from the
// sums, every other factor back at 1.
void ApplyLabToManagers(const LabPercentages& lab, ManagerSkillEffects& effects);

}  // namespace dv
