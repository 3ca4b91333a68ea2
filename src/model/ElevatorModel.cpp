/*
 * Connects the elevator's level, manager bonus and tables to its stats, and answers what the next
 * upgrades cost and bring. Capacity, loading and speed each pair a table lookup with a bonus
 * lookup, and the transport rate is derived from all three. The lookups ask the model for its
 * container when they are called, so assigning or resetting it needs no further step.
 */
#include "model/ElevatorModel.h"

#include <algorithm>

#include "model/StationFormulas.h"
#include "model/StationLevels.h"

namespace dv {
namespace {
using Model = ElevatorModel;

// The shaft count does not go through the query, so a next-level reading uses today's shafts.
// Until a count source is set it is 0.
double TransportingPerSecond(const Model& e, StatQuery q) {
    return ElevatorTransportingPerSecond(e.CorridorCount(), q.Read(e.SpeedStat()), q.Read(e.CapacityStat()),
                                         q.Read(e.LoadingPerSecondStat()));
}
}  // namespace

// The helper's tier of 0 is a filler, as the elevator table ignores the tier when it prices a
// level.
ElevatorModel::ElevatorModel(const IStatsIncreaseModel& statsIncreaseModel, const IElevatorData& data,
                             const IElevatorManagerEffectData& effectData)
    : statsIncreaseModel_(statsIncreaseModel),
      data_(data),
      effectData_(effectData),
      capacity_(
          *this, [](const Model& e, int level) { return e.Data().Capacity(level, e.StatsIncreaseModel()); },
          [](const Model& e) { return e.BonusContainer().Capacity(); }),
      loadingPerSecond_(
          *this,
          [](const Model& e, int level) { return e.Data().LoadingPerSecond(level, e.StatsIncreaseModel()); },
          [](const Model& e) { return e.BonusContainer().LoadingPerSecond(); }),
      speed_(
          *this, [](const Model& e, int level) { return e.Data().SpeedInTiersPerSecond(level); },
          [](const Model& e) { return e.BonusContainer().TiersPerSecond(); }),
      transportingPerSecond_(*this, TransportingPerSecond, {&capacity_, &loadingPerSecond_, &speed_}),
      upgradeCost_(
          *this, [](const Model& e, int level) { return e.Data().Cost(level); },
          [](const Model& e) { return e.BonusContainer().UpgradeCost(); }),
      maxUpgradeHelper_(data, bonusContainer_, 0) {}

void ElevatorModel::SetLevel(int level) {
    level_ = std::clamp(level, 1, MaxLevel());
}

// The container points at the effect table, which must therefore outlive the model.
void ElevatorModel::SetBonusContainer(int effectID, int managerID) {
    bonusContainer_ = ElevatorBonusContainer(effectID, managerID, &effectData_);
}

// Copies the shared empty container, whose ids are −1 and whose table is null.
void ElevatorModel::ResetBonusContainer() {
    bonusContainer_ = ElevatorBonusContainer::Empty;
}

double ElevatorModel::NextSuperCashGain() const {
    return dv::NextSuperCashGain(NextBigUpgradeLevel(),
                                 [this](int level) { return data_.SuperCashGain(level); });
}

// Before the first big upgrade the table reports level 1 as the last one; past the final one it
// reports 0 as the next.
double ElevatorModel::NextBigUpgradeProgress() const {
    return BigUpgradeProgress(level_, LastBigUpgradeAtLevel(), NextBigUpgradeLevel());
}

// Starts from the level passed in, not from the model's own, so a caller can ask about any range.
double ElevatorModel::SuperCashGainInRange(int level, int levelOffset) const {
    return dv::SuperCashGainInRange(level, levelOffset, MaxLevel(),
                                    [this](int reached) { return data_.SuperCashGain(reached); });
}

int ElevatorModel::GetPossibleNumberOfLevelsToUpgrade(int levels) const {
    return PossibleNumberOfLevelsToUpgrade(level_, MaxLevel(), levels);
}

// The level is passed on each call because the helper was built without it.
int ElevatorModel::GetMaxAffordableNumbersOfLevelsToUpgrade(double cash) const {
    return maxUpgradeHelper_.GetMaxAffordableNumbersOfLevelsToUpgrade(level_, cash);
}

}  // namespace dv
