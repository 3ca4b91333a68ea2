#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rows of the fourteen balancing tables ("Data/<Name>" assets). Member
// names are the column names of the CSV files, so a designer reading a file
// and a programmer reading the code see the same words. Each table record
// holds its rows in file order in `Params`; rows are read-only once loaded.
namespace dv {

struct MineFactorsEntity {
    struct Param {
        int PrestigeCount = 0;
        int MineNumber = 0;  // mine index within its continent, 0..4
        double Cost = 0;     // price of the prestige that reaches PrestigeCount (row 0: mine purchase)
        double Factor = 0;   // the mine's income factor at this prestige count
        double SuperCashGained = 0;
    };
    std::vector<Param> Params;
};

struct CorridorEntity {
    struct Param {
        int Tier = 0;
        int Level = 0;
        double Cost = 0;  // price of reaching Level from Level - 1
        int NumberOfWorkers = 0;
        double GainPerSecondPerWorker = 0;
        double CapacityPerWorker = 0;
        int WorkerWalkingSpeedPerSecond = 0;
        bool BigUpdate = false;
        double SuperCashReward = 0;
    };
    std::vector<Param> Params;
};

struct ElevatorEntity {
    struct Param {
        int Level = 0;
        double Cost = 0;
        double Speed = 0;  // shafts per second
        double Capacity = 0;
        double LoadingPerSecond = 0;
        bool BigUpdate = false;
        double SuperCashReward = 0;
    };
    std::vector<Param> Params;
};

struct WarehouseEntity {
    struct Param {
        int Level = 0;
        double Cost = 0;
        int NumberOfWorkers = 0;
        double CapacityPerWorker = 0;
        int WorkerWalkingSpeedPerSecond = 0;
        double LoadingPerSecond = 0;
        bool BigUpdate = false;
        double SuperCashReward = 0;
    };
    std::vector<Param> Params;
};

struct ManagerEntity {
    struct Param {
        int ManagerID = 0;
        std::string Name;
        int RarityID = 0;  // ManagerRarity: Junior 1, Senior 2, Executive 3
        int EffectID = 0;  // ManagerEffect 1..16
        int Area = 0;      // ManagerArea: Corridor 1, Ground 2, Elevator 3
        double DelayPerClickInSeconds = 0;
        double ValueX = 0;  // <= 0 keeps the row out of hiring
        double ActiveTime = 0;
        double Cooldown = 0;
        bool AvailableThroughPurchase = false;
        bool RatingReward = false;
        int ManagerBuyOrder = 0;
    };
    std::vector<Param> Params;
};

struct ManagerEffectEntity {
    struct Param {
        int EffectID = 0;
        std::string EffectName;
        std::string StringId;
        int Area = 0;
        std::string EffectDescription;
    };
    std::vector<Param> Params;
};

struct ItemsEntity {
    struct Param {
        int ItemID = 0;
        int ItemType = 0;  // AddSuperCash 0, IncomeFactor 1, InstantCash 2, AddCashAmount 3,
                           // AddSkillPoint 4, AddChest 5
        double SuperCashCost = 0;
        int64_t ActiveTimeSeconds = 0;
        double CompleteIncomeIncreaseFactor = 0;
        int64_t InstantCashTime = 0;
        bool CanBeBoughtInItemShop = false;
        double SuperCashAmount = 0;
        double InstantCashAmount = 0;
        int64_t SkillPointAmount = 0;
        int SkillPathID = 0;
        int ChestNumber = 0;
        int ChestType = 0;
    };
    std::vector<Param> Params;
};

struct DailyRewardEntity {
    struct Param {
        int CycleCount = 0;
        int ItemID = 0;
        bool IsBigReward = false;
    };
    std::vector<Param> Params;
};

struct SkillEntity {
    struct Param {
        int SkillID = 0;
        int ParentId = 0;
        int EffectId = 0;     // SkillType, -1..13
        int SkillPathID = 0;  // continent of the tree
        int MaxLevel = 0;
        int MaxSkillPoints = 0;
        bool IsMajor = false;
        std::vector<double> ParamX;  // effect value per level, read at level - 1
        int ParamY = 0;
        std::vector<int> SkillPoint;
    };
    std::vector<Param> Params;
};

struct CollectiblesEntity {
    struct Param {
        int CollectibleID = 0;
        int CollectibleType = 0;  // the ManagerArea the card serves
        int RarityID = 0;
        int Variant = 0;
        int MaxLevel = 0;
        bool IsActivated = false;
        int SecondaryEffectId = 0;  // NoEffect 0, MineIncome 1, ContinentalIncome 2, GlobalIncome 3
        int SecondaryEffectTargetId = 0;
    };
    std::vector<Param> Params;
};

struct CollectibleProductionFactorsEntity {
    struct Param {
        int CollectibleID = 0;
        int CollectibleLevel = 0;
        double ProductionFactor = 0;
        int PartsRequired = 0;
        double SecondaryEffectFactor = 0;
    };
    std::vector<Param> Params;
};

struct CollectiblePartsChestsEntity {
    struct Param {
        int ChestID = 0;  // ChestType
        int PartsInChest = 0;
        int DifferentPartsAmount = 0;
        double SuperCashCost = 0;
    };
    std::vector<Param> Params;
};

struct CollectiblePartsLootTablesEntity {
    struct Param {
        int ChestID = 0;
        int RarityID = 0;
        int MinAmount = 0;
        int MinRoll = 0;
        int MaxRoll = 0;

        bool InRange(int randomNumber) const { return MinRoll <= randomNumber && randomNumber < MaxRoll; }
    };
    std::vector<Param> Params;
};

struct ExpeditionEntity {
    struct Param {
        int Rarity = 0;  // ExpeditionRarity
        int64_t DurationMin = 0;
        int64_t DurationMax = 0;
        double SuperCashMin = 0;
        double SuperCashMax = 0;
        int NumberItem = 0;
        std::vector<int> Items;  // item ids
    };
    std::vector<Param> Params;
};

}  // namespace dv
