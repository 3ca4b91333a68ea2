#pragma once

#include <functional>

#include "model/BonusedStatValue.h"
#include "model/DerivedStatValue.h"
#include "model/ElevatorBonusContainer.h"
#include "model/ElevatorData.h"
#include "model/MaxUpgradeHelper.h"
#include "model/UpgradeCostStatValue.h"

namespace dv {

// A mine's elevator: its level, where its cab stands and the stats from which
// the scene times the cab and the upgrade dialog prices levels.
class ElevatorModel {
public:
    ElevatorModel(const IStatsIncreaseModel& statsIncreaseModel, const IElevatorData& data,
                  const IElevatorManagerEffectData& effectData);
    ElevatorModel(const ElevatorModel&) = delete;
    ElevatorModel& operator=(const ElevatorModel&) = delete;

    int Level() const { return level_; }
    // Kept within 1..MaxLevel.
    void SetLevel(int level);
    int MaxLevel() const { return data_.MaxElevatorLevel(); }
    bool IsMaxLevel() const { return level_ == MaxLevel(); }

    // 0 at the surface, 1 at the first shaft.
    int CurrentTier = 1;

    bool IsManagerActive() const { return isManagerActive_; }
    void SetManagerActive(bool active) { isManagerActive_ = active; }

    const ElevatorBonusContainer& BonusContainer() const { return bonusContainer_; }
    void SetBonusContainer(int effectID, int managerID);
    void ResetBonusContainer();

    const IStatsIncreaseModel& StatsIncreaseModel() const { return statsIncreaseModel_; }
    const IElevatorData& Data() const { return data_; }

    // The bought shafts the cab serves, asked on every read of the transport
    // rate: the scene's shown shafts while it runs, the saved ones before.
    int CorridorCount() const { return corridorCount_ ? corridorCount_() : 0; }
    void SetCorridorCountSource(std::function<int()> corridorCount) {
        corridorCount_ = std::move(corridorCount);
    }

    const BonusedStatValue<ElevatorModel>& CapacityStat() const { return capacity_; }
    const BonusedStatValue<ElevatorModel>& LoadingPerSecondStat() const { return loadingPerSecond_; }
    const BonusedStatValue<ElevatorModel>& SpeedStat() const { return speed_; }
    const DerivedStatValue<ElevatorModel>& TransportingPerSecondStat() const {
        return transportingPerSecond_;
    }
    const UpgradeCostStatValue<ElevatorModel>& UpgradeCostStat() const { return upgradeCost_; }

    // −1 at the maximum level.
    double UpgradeCost() const { return upgradeCost_.ValueAtNextLevel(1); }
    double SecondsToDriveOneTier() const { return 1.0 / speed_.Value(); }
    double SecondsToDriveFromCurrentCorridorToTop() const { return 1.0 / speed_.Value() * CurrentTier; }

    // 0 when no later level is a big upgrade.
    int NextBigUpgradeLevel() const { return data_.NextBigUpgrade(level_); }
    int LastBigUpgradeAtLevel() const { return data_.LastBigUpgrade(level_); }
    // 0 past the last big upgrade.
    double NextSuperCashGain() const;
    double NextBigUpgradeProgress() const;
    double SuperCashGainInRange(int level, int levelOffset) const;

    int GetPossibleNumberOfLevelsToUpgrade(int levels) const;
    int GetMaxAffordableNumbersOfLevelsToUpgrade(double cash) const;

private:
    int level_ = 1;
    bool isManagerActive_ = false;
    const IStatsIncreaseModel& statsIncreaseModel_;
    const IElevatorData& data_;
    const IElevatorManagerEffectData& effectData_;
    std::function<int()> corridorCount_;
    ElevatorBonusContainer bonusContainer_ = ElevatorBonusContainer::Empty;
    BonusedStatValue<ElevatorModel> capacity_;
    BonusedStatValue<ElevatorModel> loadingPerSecond_;
    BonusedStatValue<ElevatorModel> speed_;
    DerivedStatValue<ElevatorModel> transportingPerSecond_;
    UpgradeCostStatValue<ElevatorModel> upgradeCost_;
    MaxUpgradeHelper maxUpgradeHelper_;
};

}  // namespace dv
