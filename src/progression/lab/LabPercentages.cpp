/*
 * Turns the saved skill levels into percentage sums and passes the manager part of them on to
 * ManagerSkillEffects. SumLabPercentages looks up each saved id's row, takes the value for its
 * level from SkillNodeValue and adds it to the sum its EffectId selects. ApplyLabToManagers then
 * copies those sums over. Nothing is kept between calls, so a changed level takes effect once both
 * steps have run again.
 */
#include "progression/lab/LabPercentages.h"

#include "data/SkillType.h"
#include "model/ManagerSkillEffects.h"

namespace dv {
namespace {

// Every effect that strengthens a station's running skill.
constexpr ManagerEffect kStationEffects[] = {
    ManagerEffect::GroundWalkingSpeedBoost,
    ManagerEffect::GroundUpgradeCostReduction,
    ManagerEffect::GroundLoadingSpeedPerSecondMultiplier,
    ManagerEffect::GroundWorkerCapacityMultiplier,
    ManagerEffect::CorridorWorkerGainMultiplier,
    ManagerEffect::CorridorWorkerWalkingSpeedMultiplier,
    ManagerEffect::CorridorUpgradeCostReduction,
    ManagerEffect::ElevatorTiersPerSecondsMultiplier,
    ManagerEffect::ElevatorCapacityMultiplier,
    ManagerEffect::ElevatorLoadingSpeedPerSecondMultiplier,
    ManagerEffect::ElevatorUpgradeCostReduction,
};

// Adds to one slot and drops an index outside the array, so a bad ParamY in a row cannot write
// past the end. With the four area slots, 3 is accepted while 4 and -1 are ignored.
template <std::size_t N>
void AddAt(std::array<double, N>& sums, int index, double value) {
    if (index >= 0 && static_cast<std::size_t>(index) < N) sums[static_cast<std::size_t>(index)] += value;
}

}  // namespace

double LabPercentages::EffectBoost(ManagerEffect effect) const {
    // The effect's id is its slot. A negative id turns into a huge number in the cast, so the one
    // comparison catches both ends.
    const auto i = static_cast<std::size_t>(effect);
    return i < ManagerEffectBoost.size() ? ManagerEffectBoost[i] : 0;
}

double SkillNodeValue(const DataTables::SkillRow& row, int level) {
    // Levels count from 1 and the list from 0: level 3 reads ParamX[2], and with five entries
    // level 6 gives 0. The entry is the whole value at that level, not a step to be added to the
    // lower ones.
    if (level < 1 || static_cast<std::size_t>(level) > row.ParamX.size()) return 0;
    return row.ParamX[static_cast<std::size_t>(level - 1)];
}

LabPercentages SumLabPercentages(const OrderedMap<int, int>& levels,
                                 const OrderedMap<int, const DataTables::SkillRow*>& rows) {
    LabPercentages lab;
    for (const auto& [id, level] : levels) {
        // Find gives a pointer to the stored row pointer, hence the double dereference below; the
        // map must not hold null rows.
        const auto* const* found = rows.Find(id);
        if (!found) continue;
        const DataTables::SkillRow& row = **found;
        const double v = SkillNodeValue(row, level);
        switch (static_cast<SkillType>(row.EffectId)) {
            case SkillType::RegionUnlockCost:
                lab.RockUnlockCostReduction += v;
                break;
            case SkillType::RegionUnlockDuration:
                lab.RockUnlockDurationReduction += v;
                break;
            case SkillType::PrestigeUpgradeCost:
                lab.PrestigeCostReduction += v;
                break;
            case SkillType::AdIdleCashFactor:
                lab.Adx2IdleCashFactor += v;
                break;
            case SkillType::AdBoostFactor:
                lab.AdBoostx2Factor += v;
                break;
            case SkillType::AdSingleBoostDuration:
                lab.AdSingleBoostx2Duration += v;
                break;
            case SkillType::AdMaxBoostDuration:
                lab.AdMaxBoostx2Duration += v;
                break;
            // ParamY is a ManagerEffect id here but a ManagerArea in the next two cases. Nodes
            // that share a slot add up, so 10 and 15 make 25.
            case SkillType::ManagerEffect:
                AddAt(lab.ManagerEffectBoost, row.ParamY, v);
                break;
            case SkillType::ManagerEffectDuration:
                AddAt(lab.ManagerEffectDurationBoost, row.ParamY, v);
                break;
            case SkillType::ManagerCooldown:
                AddAt(lab.ManagerCooldownBoost, row.ParamY, v);
                break;
            case SkillType::ManagerCost:
                lab.ManagerCostBoost += v;
                break;
            default:
                // Income nodes feed the mines' factors (the central object's recomputation).
                break;
        }
    }
    // The None slot belongs to no station.
    lab.ManagerEffectDurationBoost[0] = lab.ManagerCooldownBoost[0] = 0;
    return lab;
}

void ApplyLabToManagers(const LabPercentages& lab, ManagerSkillEffects& effects) {
    // The reset has to come first: after the writes it would wipe them, and without it factors
    // outside kStationEffects would keep their former values.
    effects.Reset();
    for (ManagerEffect effect : kStationEffects) effects.SetFromPercentage(effect, lab.EffectBoost(effect));
    effects.ManagerEffectDurationBoost = lab.ManagerEffectDurationBoost;
    effects.ManagerCooldownBoost = lab.ManagerCooldownBoost;
}

}  // namespace dv
