/*
 * Ties one level, one bonus container and the tables together, and offers the results as stat
 * objects. The stats are members that refer back to the model, so a caller can keep a reference to
 * one for as long as the model lives. Changes go through `SetLevel` and the bonus container
 * setters. The tables, the increase model and the effect data are held by reference and must
 * outlive the model.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/ForwardingStatValue.h"
#include "model/GroundBonusContainer.h"
#include "model/GroundData.h"
#include "model/GroundWorkerModel.h"
#include "model/MaxUpgradeHelper.h"
#include "model/PlainStatValue.h"
#include "model/UpgradeCostStatValue.h"

namespace dv {

// A mine's warehouse: its level and the stats from which the scene times the
// transporters and the upgrade dialog prices levels.
class GroundModel {
public:
    GroundModel(const IStatsIncreaseModel& statsIncreaseModel, const IGroundData& data,
                const IGroundWorkerData& workerData, const IGroundManagerEffectData& effectData);
    // The prototype, the workers and the stats refer to this very object, so a copy would hold
    // stats that still answer for the original.
    GroundModel(const GroundModel&) = delete;
    GroundModel& operator=(const GroundModel&) = delete;

    int Level() const { return level_; }
    // Kept within 1..MaxLevel.
    void SetLevel(int level);
    int MaxLevel() const { return data_.MaxGroundLevel(); }
    // Equality is enough because `SetLevel` never lets the level pass the maximum.
    bool IsMaxLevel() const { return level_ == MaxLevel(); }
    int GroundLength() const { return data_.GroundLength(); }

    bool IsManagerActive() const { return isManagerActive_; }
    // Sets the flag alone. The bonus container is set and reset separately, so neither call
    // implies the other.
    void SetManagerActive(bool active) { isManagerActive_ = active; }

    const GroundBonusContainer& BonusContainer() const { return bonusContainer_; }
    void SetBonusContainer(int effectID, int managerID);
    void ResetBonusContainer();

    const IStatsIncreaseModel& StatsIncreaseModel() const { return statsIncreaseModel_; }
    const IGroundData& Data() const { return data_; }
    const IGroundWorkerData& WorkerData() const { return workerData_; }

    // The model owns the worker, which reads its level and bonuses from this model.
    GroundWorkerModel& AddWorkerModel();
    const std::vector<std::unique_ptr<GroundWorkerModel>>& GroundWorkers() const { return workers_; }
    // The transporter whose stats stand for all of them, there from the start.
    const GroundWorkerModel& Worker() const { return prototype_; }

    const UpgradeCostStatValue<GroundModel>& UpgradeCostStat() const { return upgradeCost_; }
    // This is one transporter's capacity, not the sum over the station; the same holds for loading
    // and walking speed.
    const ForwardingStatValue<double>& CapacityStat() const { return capacity_; }
    const ForwardingStatValue<double>& LoadingPerSecondStat() const { return loadingPerSecond_; }
    // Comes from the table row of the level, not from the size of `workers_`, so adding worker
    // models does not change it.
    const PlainStatValue<GroundModel>& NumberOfWorkersStat() const { return numberOfWorkers_; }
    const DerivedStatValue<GroundModel>& TransportingPerSecondStat() const { return transportingPerSecond_; }
    const ForwardingStatValue<double>& WalkingSpeedStat() const { return walkingSpeed_; }

    // 0 when no later level is a big upgrade.
    int NextBigUpgradeLevel() const { return data_.NextBigUpgrade(level_); }
    int LastBigUpgradeAtLevel() const { return data_.LastBigUpgrade(level_); }
    // 0 past the last big upgrade.
    double NextSuperCashGain() const;
    double NextBigUpgradeProgress() const;
    // Starts from the `level` passed in, not from the model's own level.
    double SuperCashGainInRange(int level, int levelOffset) const;

    int GetPossibleNumberOfLevelsToUpgrade(int levels) const;
    int GetMaxAffordableNumbersOfLevelsToUpgrade(double cash) const;

private:
    int level_ = 1;
    bool isManagerActive_ = false;
    const IStatsIncreaseModel& statsIncreaseModel_;
    const IGroundData& data_;
    const IGroundWorkerData& workerData_;
    const IGroundManagerEffectData& effectData_;
    // Replaced by assignment, so its address stays the same for the helper that is given it at
    // construction.
    GroundBonusContainer bonusContainer_ = GroundBonusContainer::Empty;
    std::vector<std::unique_ptr<GroundWorkerModel>> workers_;
    // Must stay declared before the stats below, several of which are constructed from references
    // to its stats.
    GroundWorkerModel prototype_;
    UpgradeCostStatValue<GroundModel> upgradeCost_;
    ForwardingStatValue<double> capacity_;
    ForwardingStatValue<double> loadingPerSecond_;
    PlainStatValue<GroundModel> numberOfWorkers_;
    DerivedStatValue<GroundModel> transportingPerSecond_;
    ForwardingStatValue<double> walkingSpeed_;
    MaxUpgradeHelper maxUpgradeHelper_;
};

}  // namespace dv
