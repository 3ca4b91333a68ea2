/*
 * Wires the warehouse's stats to its tables, its bonus container and one prototype transporter.
 * Per-transporter stats forward to the prototype, and the station's throughput combines the
 * prototype's rate with the number of workers. The big upgrade and bulk-upgrade questions are
 * passed to shared helpers together with the current level.
 */
#include "model/GroundModel.h"

#include <algorithm>

#include "model/StationFormulas.h"
#include "model/StationLevels.h"

namespace dv {
namespace {
using Model = GroundModel;

// Both inputs are read through the same query `q`, so worker count and worker rate answer the same
// question.
double TransportingPerSecond(const Model& g, StatQuery q) {
    return GroundTransportingPerSecond(q.Read(g.NumberOfWorkersStat()),
                                       q.Read(g.Worker().TransportingPerSecondStat()));
}
}  // namespace

// Members are built in the order the header declares them, so the prototype exists before the
// stats that refer to it. The lambdas take the model as an argument and ask for the bonus
// container when called, so a container set later is picked up.
GroundModel::GroundModel(const IStatsIncreaseModel& statsIncreaseModel, const IGroundData& data,
                         const IGroundWorkerData& workerData, const IGroundManagerEffectData& effectData)
    : statsIncreaseModel_(statsIncreaseModel),
      data_(data),
      workerData_(workerData),
      effectData_(effectData),
      prototype_(*this),
      upgradeCost_(
          *this, [](const Model& g, int level) { return g.Data().Cost(level); },
          [](const Model& g) { return g.BonusContainer().UpgradeCost(); }),
      capacity_(prototype_.CapacityStat()),
      loadingPerSecond_(prototype_.LoadingPerSecondStat()),
      numberOfWorkers_(*this, [](const Model& g, int level) { return g.Data().NumberOfWorkers(level); }),
      transportingPerSecond_(*this, TransportingPerSecond,
                             {&prototype_.TransportingPerSecondStat(), nullptr, nullptr}),
      walkingSpeed_(prototype_.WalkingSpeedPerSecondStat()),
      maxUpgradeHelper_(data, bonusContainer_, 0) {}

// With a maximum of 50, level 0 becomes 1 and level 60 becomes 50. The table's maximum must be at
// least 1, since `std::clamp` needs ordered bounds.
void GroundModel::SetLevel(int level) {
    level_ = std::clamp(level, 1, MaxLevel());
}

void GroundModel::SetBonusContainer(int effectID, int managerID) {
    bonusContainer_ = GroundBonusContainer(effectID, managerID, &effectData_);
}

void GroundModel::ResetBonusContainer() {
    bonusContainer_ = GroundBonusContainer::Empty;
}

// Each worker sits behind its own pointer, so the returned reference stays valid when the vector
// grows.
GroundWorkerModel& GroundModel::AddWorkerModel() {
    workers_.push_back(std::make_unique<GroundWorkerModel>(*this));
    return *workers_.back();
}

double GroundModel::NextSuperCashGain() const {
    // The `dv::` prefix is needed: inside the class the plain name finds this member and hides the
    // free function.
    return dv::NextSuperCashGain(NextBigUpgradeLevel(),
                                 [this](int level) { return data_.SuperCashGain(level); });
}

double GroundModel::NextBigUpgradeProgress() const {
    return BigUpgradeProgress(level_, LastBigUpgradeAtLevel(), NextBigUpgradeLevel());
}

double GroundModel::SuperCashGainInRange(int level, int levelOffset) const {
    return dv::SuperCashGainInRange(level, levelOffset, MaxLevel(),
                                    [this](int reached) { return data_.SuperCashGain(reached); });
}

int GroundModel::GetPossibleNumberOfLevelsToUpgrade(int levels) const {
    return PossibleNumberOfLevelsToUpgrade(level_, MaxLevel(), levels);
}

int GroundModel::GetMaxAffordableNumbersOfLevelsToUpgrade(double cash) const {
    return maxUpgradeHelper_.GetMaxAffordableNumbersOfLevelsToUpgrade(level_, cash);
}

}  // namespace dv
