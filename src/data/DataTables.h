#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/ContinentType.h"
#include "data/OrderedMap.h"
#include "data/TableRows.h"

namespace dv {

// Every balancing table and the look-ups built from them, loaded once per
// process. The table records keep their own names; the indexes point into
// their rows (the manager index holds copies), so the object moves but is
// never copied.
//
// Walking an index visits entries in insertion order, which is row order.
class DataTables {
public:
    using MineFactorRow = dv::MineFactorsEntity::Param;
    using CorridorRow = dv::CorridorEntity::Param;
    using ElevatorRow = dv::ElevatorEntity::Param;
    using WarehouseRow = dv::WarehouseEntity::Param;
    using ManagerRow = dv::ManagerEntity::Param;
    using ManagerEffectRow = dv::ManagerEffectEntity::Param;
    using ItemRow = dv::ItemsEntity::Param;
    using DailyRewardRow = dv::DailyRewardEntity::Param;
    using SkillRow = dv::SkillEntity::Param;
    using CollectibleRow = dv::CollectiblesEntity::Param;
    using CollectibleLevelRow = dv::CollectibleProductionFactorsEntity::Param;
    using ChestRow = dv::CollectiblePartsChestsEntity::Param;
    using LootRow = dv::CollectiblePartsLootTablesEntity::Param;
    using ExpeditionRow = dv::ExpeditionEntity::Param;

    DataTables() = default;
    DataTables(const DataTables&) = delete;
    DataTables& operator=(const DataTables&) = delete;
    DataTables(DataTables&&) = default;
    DataTables& operator=(DataTables&&) = default;

    // Reads <assetRoot>/Data/<Name>.csv for all fourteen tables and builds
    // the indexes. Throws TableError naming file, line and column.
    static DataTables Load(const std::filesystem::path& assetRoot);

    // Builds the indexes from rows already in the table records (tests fill
    // the records by hand). Throws TableError on a duplicate key or a daily
    // reward naming a missing item; the line given is the row's line in a
    // file written from these records (row index + 2).
    void BuildIndexes();

    // The table records, rows in file order.
    dv::MineFactorsEntity MineFactorsEntity;
    dv::CorridorEntity CorridorEntity;
    dv::ElevatorEntity ElevatorEntity;
    dv::WarehouseEntity WarehouseEntity;
    dv::ManagerEntity ManagerEntity;
    dv::ManagerEffectEntity ManagerEffectEntity;
    dv::ItemsEntity ItemsEntity;
    dv::DailyRewardEntity DailyRewardEntity;
    dv::SkillEntity SkillEntity;
    dv::CollectiblesEntity CollectiblesEntity;
    dv::CollectibleProductionFactorsEntity CollectibleProductionFactorsEntity;
    dv::CollectiblePartsChestsEntity CollectiblePartsChestsEntity;
    dv::CollectiblePartsLootTablesEntity CollectiblePartsLootTablesEntity;
    dv::ExpeditionEntity ExpeditionEntity;

    // MineNumber -> PrestigeCount -> row; a later duplicate pair replaces the earlier row.
    OrderedMap<int, OrderedMap<int, const MineFactorRow*>> MineFactorsEntityParams;
    // Tier -> Level -> row.
    OrderedMap<int, OrderedMap<int, const CorridorRow*>> CorridorEntityParams;
    OrderedMap<int, const ElevatorRow*> ElevatorParams;
    OrderedMap<int, const WarehouseRow*> WarehouseParams;
    // ManagerID -> an independent copy of the row.
    OrderedMap<int, ManagerRow> ManagerParams;
    // Area -> rows with ValueX > 0, in row order; every area that occurs has a list.
    OrderedMap<int, std::vector<const ManagerRow*>> ManagerByAreaParams;
    OrderedMap<int, const ManagerEffectRow*> ManagerEffectParams;
    OrderedMap<int, const ItemRow*> ItemDictionary;
    // ItemBoostMultiple (truncated factor) -> ItemBoostDuration (seconds) -> IncomeFactor item.
    OrderedMap<int, OrderedMap<int64_t, const ItemRow*>> BoostItemDictionary;
    OrderedMap<int, const ItemRow*> ShopItemDictionary;
    // CycleCount -> the reward's item row.
    OrderedMap<int, const ItemRow*> DailyRewardList;
    OrderedMap<int, const SkillRow*> SkillDictionary;
    OrderedMap<int, const CollectibleRow*> CollectiblesDictionary;
    // CollectibleID -> CollectibleLevel -> row.
    OrderedMap<int, OrderedMap<int, const CollectibleLevelRow*>> CollectibleLevelsDictionary;
    OrderedMap<int, const ChestRow*> ChestDictionary;
    // ChestID -> RarityID -> row.
    OrderedMap<int, OrderedMap<int, const LootRow*>> ChestLootTableDictionary;
    // ExpeditionRarity -> row.
    OrderedMap<int, const ExpeditionRow*> ExpeditionDictionary;

    // Sums of MaxSkillPoints over each continent's skill tree (the game's
    // MaxSkillPointGrass, MaxSkillPointSand, MaxSkillPointSakura).
    ContinentArray<int> MaxSkillPoint;

    // Loot rolls run from 0 to this, exclusive.
    static constexpr int kLootRolls = 10000;

private:
    void CheckChestContents() const;
    template <class Entity>
    std::string FileOf() const;

    // Where the tables were read from, for error messages; empty when the
    // records were filled in memory.
    std::filesystem::path dataFolder_;
};

}  // namespace dv
