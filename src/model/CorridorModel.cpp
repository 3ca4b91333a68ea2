/*
 * Wires one shaft's stats together and answers its upgrade questions. The stats get callbacks that
 * come back to the model for tier, tables and bonus container, so the setters here only replace
 * state and recalculate nothing. Digger stats are forwarded from the built-in prototype, while
 * rewards and progress go from the tables to helpers shared with other stations. The tables and
 * factors are held by reference and must outlive the model.
 */
#include "model/CorridorModel.h"

#include <algorithm>

#include "model/StationFormulas.h"
#include "model/StationLevels.h"

namespace dv {
namespace {
// All three inputs are read through the same query, so current, bonus-free and next-level values
// never mix.
double CompleteDollarPerSecond(const CorridorModel& c, StatQuery q) {
    const CorridorWorkerModel& worker = c.Worker();
    return CorridorCompleteGainPerSecond(q.Read(c.NumberOfWorkersStat()), q.Read(worker.CapacityStat()),
                                         q.Read(worker.SecondsOneTurnStat()));
}
}  // namespace

// Members are built in declaration order: the prototype must precede the stats that forward to it.
CorridorModel::CorridorModel(int tier, const IStatsIncreaseModel& statsIncreaseModel,
                             const ICorridorData& data, const ICorridorWorkerData& workerData,
                             const ICorridorManagerEffectData& effectData)
    : tier_(tier),
      statsIncreaseModel_(statsIncreaseModel),
      data_(data),
      workerData_(workerData),
      effectData_(effectData),
      prototype_(*this),
      gainPerSecond_(prototype_.GainPerSecondStat()),
      capacity_(prototype_.CapacityStat()),
      walkingSpeed_(prototype_.WalkingSpeedPerSecondStat()),
      completeDollarPerSecond_(*this, CompleteDollarPerSecond, {&capacity_, &gainPerSecond_, &walkingSpeed_}),
      numberOfWorkers_(
          *this, [](const CorridorModel& c, int level) { return c.Data().NumberOfWorkers(level, c.Tier()); }),
      upgradeCost_(
          *this, [](const CorridorModel& c, int level) { return c.Data().Cost(level, c.Tier()); },
          [](const CorridorModel& c) { return c.BonusContainer().UpgradeCost(); }),
      maxUpgradeHelper_(data, bonusContainer_, tier) {}

// The clamp needs MaxLevel() to be at least 1. With a maximum of 10, a request for 0 gives 1 and
// 12 gives 10.
void CorridorModel::SetLevel(int level) {
    level_ = std::clamp(level, 1, MaxLevel());
}

void CorridorModel::SetBonusContainer(int effectID, int managerID) {
    bonusContainer_ = CorridorBonusContainer(effectID, managerID, &effectData_);
}

void CorridorModel::ResetBonusContainer() {
    bonusContainer_ = CorridorBonusContainer::Empty;
}

// Each digger has its own heap object, so the returned reference survives growth of the vector.
CorridorWorkerModel& CorridorModel::AddWorkerModel() {
    workers_.push_back(std::make_unique<CorridorWorkerModel>(*this));
    return *workers_.back();
}

// The dv:: prefix reaches the free helper that this member's name hides. SuperCashGain takes the
// tier before the level, the reverse of Cost, and swapped arguments would still compile.
double CorridorModel::NextSuperCashGain() const {
    return dv::NextSuperCashGain(NextBigUpgradeLevel(),
                                 [this](int level) { return data_.SuperCashGain(tier_, level); });
}

double CorridorModel::NextBigUpgradeProgress() const {
    return BigUpgradeProgress(level_, LastBigUpgradeAtLevel(), NextBigUpgradeLevel());
}

double CorridorModel::SuperCashGainInRange(int level, int levelOffset) const {
    return dv::SuperCashGainInRange(level, levelOffset, MaxLevel(),
                                    [this](int reached) { return data_.SuperCashGain(tier_, reached); });
}

// The sum is not clamped here. The diggers' one-way time reads the length through this method.
double CorridorModel::GetFullLengthMinedAtNextLevel(int levelOffset) const {
    return CorridorLength(level_ + levelOffset, data_.StartLength(), data_.MaxLength(),
                          data_.MaxCorridorLevel());
}

int CorridorModel::GetPossibleNumberOfLevelsToUpgrade(int levels) const {
    return PossibleNumberOfLevelsToUpgrade(level_, MaxLevel(), levels);
}

int CorridorModel::GetMaxAffordableNumbersOfLevelsToUpgrade(double cash) const {
    return maxUpgradeHelper_.GetMaxAffordableNumbersOfLevelsToUpgrade(level_, cash);
}

}  // namespace dv
