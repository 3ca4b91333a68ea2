#pragma once

#include <memory>
#include <vector>

#include "model/CorridorBonusContainer.h"
#include "model/CorridorData.h"
#include "model/CorridorWorkerModel.h"
#include "model/ForwardingStatValue.h"
#include "model/MaxUpgradeHelper.h"
#include "model/PlainStatValue.h"
#include "model/UpgradeCostStatValue.h"

namespace dv {

// One mine shaft: its level, its manager state and the stats from which the
// scene times the diggers and the upgrade dialog prices levels.
class CorridorModel {
public:
    CorridorModel(int tier, const IStatsIncreaseModel& statsIncreaseModel, const ICorridorData& data,
                  const ICorridorWorkerData& workerData, const ICorridorManagerEffectData& effectData);
    CorridorModel(const CorridorModel&) = delete;
    CorridorModel& operator=(const CorridorModel&) = delete;

    int Level() const { return level_; }
    // Kept within 1..MaxLevel, whatever a save or a caller asks for.
    void SetLevel(int level);
    int Tier() const { return tier_; }
    int MaxLevel() const { return data_.MaxCorridorLevel(); }
    bool IsMaxLevel() const { return level_ == MaxLevel(); }

    // An assigned manager runs the shaft and makes it count for idle income.
    bool IsManagerActive() const { return isManagerActive_; }
    void SetManagerActive(bool active) { isManagerActive_ = active; }

    const CorridorBonusContainer& BonusContainer() const { return bonusContainer_; }
    void SetBonusContainer(int effectID, int managerID);
    void ResetBonusContainer();

    const IStatsIncreaseModel& StatsIncreaseModel() const { return statsIncreaseModel_; }
    const ICorridorData& Data() const { return data_; }
    const ICorridorWorkerData& WorkerData() const { return workerData_; }

    // One per digger the scene creates; the models stay put while the shaft lives.
    CorridorWorkerModel& AddWorkerModel();
    const std::vector<std::unique_ptr<CorridorWorkerModel>>& Workers() const { return workers_; }
    // The digger whose stats stand for every digger of the shaft; it exists
    // before the scene adds any, so station-wide stats answer from the start.
    const CorridorWorkerModel& Worker() const { return prototype_; }

    const ForwardingStatValue<double>& GainPerSecondStat() const { return gainPerSecond_; }
    const ForwardingStatValue<double>& CapacityStat() const { return capacity_; }
    const ForwardingStatValue<double>& WalkingSpeedStat() const { return walkingSpeed_; }
    const DerivedStatValue<CorridorModel>& CompleteDollarPerSecondStat() const {
        return completeDollarPerSecond_;
    }
    const PlainStatValue<CorridorModel>& NumberOfWorkersStat() const { return numberOfWorkers_; }
    const UpgradeCostStatValue<CorridorModel>& CorridorUpgradeCostStat() const { return upgradeCost_; }

    // −1 when no later level is a big upgrade.
    int NextBigUpgradeLevel() const { return data_.NextBigUpgrade(level_, tier_); }
    int LastBigUpgradeAtLevel() const { return data_.LastBigUpgrade(level_, tier_); }
    // 0 past the last big upgrade: there is no row to read a reward from.
    double NextSuperCashGain() const;
    double NextBigUpgradeProgress() const;
    // Super cash for raising the level from `level` to `level + levelOffset`;
    // levels past the maximum grant nothing.
    double SuperCashGainInRange(int level, int levelOffset) const;

    double GetFullLengthMined() const { return GetFullLengthMinedAtNextLevel(0); }
    double GetFullLengthMinedAtNextLevel(int levelOffset) const;

    int GetPossibleNumberOfLevelsToUpgrade(int levels) const;
    int GetMaxAffordableNumbersOfLevelsToUpgrade(double cash) const;

private:
    int tier_;
    int level_ = 1;
    bool isManagerActive_ = false;
    const IStatsIncreaseModel& statsIncreaseModel_;
    const ICorridorData& data_;
    const ICorridorWorkerData& workerData_;
    const ICorridorManagerEffectData& effectData_;
    CorridorBonusContainer bonusContainer_ = CorridorBonusContainer::Empty;
    std::vector<std::unique_ptr<CorridorWorkerModel>> workers_;
    CorridorWorkerModel prototype_;
    ForwardingStatValue<double> gainPerSecond_;
    ForwardingStatValue<double> capacity_;
    ForwardingStatValue<double> walkingSpeed_;
    DerivedStatValue<CorridorModel> completeDollarPerSecond_;
    PlainStatValue<CorridorModel> numberOfWorkers_;
    UpgradeCostStatValue<CorridorModel> upgradeCost_;
    MaxUpgradeHelper maxUpgradeHelper_;
};

}  // namespace dv
