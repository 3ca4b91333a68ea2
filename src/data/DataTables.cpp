/*
 * Turns the CSV table files under the asset root's Data folder into row lists, then builds the
 * keyed indexes that lookups go through. Most indexes hold addresses of the loaded rows instead of
 * copies, so a row list must stay put once it is indexed, or the indexes must be built again.
 * Checking and indexing share one pass: the first fault throws a TableError naming file, line and
 * column, and no tables are returned. Order matters, because later tables are checked against
 * indexes filled earlier: items come before daily rewards and expeditions, and cards, chests and
 * loot rows before the check of what chests hand out.
 */
#include "data/DataTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>

#include "data/CollectibleRarity.h"
#include "data/TableCsv.h"
#include "data/TableError.h"

namespace dv {

namespace {

// Returns the file's bytes unchanged; an empty file gives an empty string and is left for the
// parser to judge. Binary mode matters because the size is taken from the end position: with
// line-end translation fewer characters could arrive than were asked for, and the read would count
// as failed.
std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TableError(path.string(), 0, 0, "cannot open the table file");
    in.seekg(0, std::ios::end);
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A read that ends before the requested size sets the fail state, so a file cut short in
    // between is reported instead of being parsed with a tail of zero bytes.
    if (!in) throw TableError(path.string(), 0, 0, "cannot read the table file");
    return text;
}

// The entity type alone picks the file, through `TableName`. The table is assigned only after
// reading and parsing both succeeded, so a throw leaves its old content in place. The path goes
// along as text so that parse errors can name the file.
template <class Entity>
void LoadOne(const std::filesystem::path& folder, Entity& table) {
    std::filesystem::path path = folder / (std::string(TableName<Entity>()) + ".csv");
    table = ParseTable<Entity>(ReadWholeFile(path), path.string());
}

// A row's line in its file: the header is line 1 and rows follow without gaps.
int LineOf(std::size_t rowIndex) {
    return static_cast<int>(rowIndex) + 2;
}

// Reports faults in one table's rows at the row and column they concern.
template <class Entity>
class RowCheck {
public:
    explicit RowCheck(std::string file) : file_(std::move(file)) {}

    // Callers build `message` before the call, even for rows that pass, so an expression used for
    // it must be valid on good rows too.
    void Require(bool ok, std::size_t rowIndex, std::string_view column, std::string_view message) const {
        if (!ok) Fail(rowIndex, column, message);
    }
    // Ends the whole load at the first fault. Being `[[noreturn]]`, it also lets callers use a
    // pointer straight after a failed test for null, as the daily rewards do.
    [[noreturn]] void Fail(std::size_t rowIndex, std::string_view column, std::string_view message) const {
        throw TableError(file_, LineOf(rowIndex), ColumnNumber<Entity>(column),
                         fmt::format("{}: {}", column, message));
    }
    // A key that an index refuses to hold twice; `same` finds the earlier row.
    template <class Same>
    void Unique(bool added, const Entity& table, std::size_t rowIndex, std::string_view column,
                Same same) const {
        if (added) return;
        std::size_t first = 0;
        while (first < rowIndex && !same(table.Params[first])) ++first;
        Fail(rowIndex, column, fmt::format("duplicate key (first at line {})", LineOf(first)));
    }

private:
    std::string file_;
};

// Every reduction the laboratory sums, with all its nodes at their maximum, stays below 100 %: at
// 100 a price or a wait would be nothing (the places that apply them clamp there as well).
void CheckSkillReductions(const SkillEntity& table, const RowCheck<SkillEntity>& check) {
    // These numbers are compared with `EffectId`, while the list below is compared with `ParamY`
    // of manager effect nodes. The two numberings are separate: the 3 and the 10 that appear in
    // both have nothing to do with each other.
    constexpr int kRockCost = 3, kRockTime = 4, kPrestige = 5, kManagerEffect = 10, kCooldown = 12,
                  kManagerCost = 13;
    // Manager effects that cut an upgrade price.
    constexpr int kCostEffects[] = {3, 10, 16};
    std::map<std::pair<int, int>, double> sums;
    for (std::size_t i = 0; i < table.Params.size(); ++i) {
        const auto& r = table.Params[i];
        // A node without levels can reduce nothing, and the index below would become -1 for it.
        if (r.MaxLevel < 1) continue;
        // The entry of the top level stands for the node's full reduction; the entries of lower
        // levels are not added to it. The read stays in range because `BuildIndexes` has already
        // required one `ParamX` item per level.
        const double top = r.ParamX[static_cast<std::size_t>(r.MaxLevel - 1)];
        const int e = r.EffectId;
        // Manager effect nodes count only when `ParamY` names one of the price-cutting effects;
        // with a `ParamY` of 5, for instance, the node is passed over.
        const bool reduction =
            e == kRockCost || e == kRockTime || e == kPrestige || e == kManagerCost || e == kCooldown ||
            (e == kManagerEffect &&
             std::find(std::begin(kCostEffects), std::end(kCostEffects), r.ParamY) != std::end(kCostEffects));
        if (!reduction) continue;
        // Cooldowns and manager effects are summed per station or effect, the rest over the tree.
        const int target = e == kCooldown || e == kManagerEffect ? r.ParamY : 0;
        // A new key starts at 0. The skill path is not part of the key, so nodes from the paths of
        // different continents add up in the same sum.
        double& sum = sums[{e, target}];
        sum += top;
        // The limit is strict, and the row blamed is the one that reaches it: nodes of 40 and 35
        // pass with 75, and a third of 25 makes 100 and fails at its own line.
        check.Require(sum < 100, i, "ParamX",
                      fmt::format("the reductions of type {} reach {} % at their maximum levels", e, sum));
    }
}

}  // namespace

// Names a table's file for error messages. When no folder was set, as for tables filled without
// `Load`, the plain "Data/" form stands in for the real path.
template <class Entity>
std::string DataTables::FileOf() const {
    std::string name = std::string(TableName<Entity>()) + ".csv";
    return dataFolder_.empty() ? "Data/" + name : (dataFolder_ / name).string();
}

// Builds the tables in a local object, so a fault in a file or a row throws before the caller
// receives anything.
DataTables DataTables::Load(const std::filesystem::path& assetRoot) {
    DataTables t;
    // Must be set before the loads and before indexing: both the file paths and the names in
    // `RowCheck` errors come from it.
    t.dataFolder_ = assetRoot / "Data";
    LoadOne(t.dataFolder_, t.MineFactorsEntity);
    LoadOne(t.dataFolder_, t.CorridorEntity);
    LoadOne(t.dataFolder_, t.ElevatorEntity);
    LoadOne(t.dataFolder_, t.WarehouseEntity);
    LoadOne(t.dataFolder_, t.ManagerEntity);
    LoadOne(t.dataFolder_, t.ManagerEffectEntity);
    LoadOne(t.dataFolder_, t.ItemsEntity);
    LoadOne(t.dataFolder_, t.DailyRewardEntity);
    LoadOne(t.dataFolder_, t.SkillEntity);
    LoadOne(t.dataFolder_, t.CollectiblesEntity);
    LoadOne(t.dataFolder_, t.CollectibleProductionFactorsEntity);
    LoadOne(t.dataFolder_, t.CollectiblePartsChestsEntity);
    LoadOne(t.dataFolder_, t.CollectiblePartsLootTablesEntity);
    LoadOne(t.dataFolder_, t.ExpeditionEntity);
    // Runs once all the row lists are filled, since the indexes take addresses of rows and several
    // checks look across tables.
    t.BuildIndexes();
    return t;
}

// Starts by emptying the indexes so that it can run again on changed rows: leftover entries could
// point at rows that are gone, and their keys would make `TryAdd` refuse the new rows as
// duplicates. A fault throws halfway and leaves the indexes partly filled.
void DataTables::BuildIndexes() {
    MineFactorsEntityParams = {};
    CorridorEntityParams = {};
    ElevatorParams = {};
    WarehouseParams = {};
    ManagerParams = {};
    ManagerByAreaParams = {};
    ManagerEffectParams = {};
    ItemDictionary = {};
    BoostItemDictionary = {};
    ShopItemDictionary = {};
    DailyRewardList = {};
    SkillDictionary = {};
    CollectiblesDictionary = {};
    CollectibleLevelsDictionary = {};
    ChestDictionary = {};
    ChestLootTableDictionary = {};
    ExpeditionDictionary = {};

    {
        const auto& rows = MineFactorsEntity.Params;
        RowCheck<dv::MineFactorsEntity> check(FileOf<dv::MineFactorsEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            // The message spells the range out, so it has to change together with
            // `MINES_PER_CONTINENT`.
            check.Require(r.MineNumber >= 0 && r.MineNumber < MINES_PER_CONTINENT, i, "MineNumber",
                          "must be 0 to 4");
            // A negative count would slip past the gap test below, which looks only for counts
            // that are too high.
            check.Require(r.PrestigeCount >= 0, i, "PrestigeCount", "must not be negative");
            // The factor divides income figures elsewhere, so zero is never harmless.
            check.Require(r.Factor > 0, i, "Factor", "must be greater than 0");
            check.Require(r.Cost >= 0, i, "Cost", "must not be negative");
            check.Require(r.SuperCashGained >= 0, i, "SuperCashGained", "must not be negative");
            // Grouped by mine, then by prestige count. With counts 0, 1 and 3 a mine has three
            // entries, and the 3 fails the next test because it is not below the size.
            MineFactorsEntityParams.GetOrAdd(r.MineNumber).Set(r.PrestigeCount, &r);
        }
        // Whether a mine can prestige is read off the number of its rows, so a gap in the counts
        // would send the next prestige to a row that does not exist.
        for (const auto& [mine, counts] : MineFactorsEntityParams)
            for (const auto& [count, row] : counts)
                if (count >= static_cast<int>(counts.size()))
                    check.Fail(
                        static_cast<std::size_t>(row - rows.data()), "PrestigeCount",
                        fmt::format("mine number {} has no row for a prestige count below {}", mine, count));
        // Each step must be worth more than the one before and pay something: a prestige that
        // cost less, lowered the factor or gave nothing would be a trap, not a step.
        for (const auto& [mine, counts] : MineFactorsEntityParams)
            for (const auto& [count, row] : counts) {
                // Count 0 is the state before the first prestige: it has no step before it to
                // compare with, and it may pay 0 super cash.
                if (count == 0) continue;
                // This entry must exist: the loop above left only mines whose n different counts
                // are all below n, which makes them exactly 0 to n-1.
                const MineFactorRow& before = *counts.At(count - 1);
                // The index holds addresses into `rows`, so the distance from the start gives back
                // the row index that errors need.
                const auto at = static_cast<std::size_t>(row - rows.data());
                check.Require(row->Factor > before.Factor, at, "Factor", "must rise with the prestige count");
                check.Require(row->Cost > before.Cost, at, "Cost", "must rise with the prestige count");
                check.Require(row->SuperCashGained > 0, at, "SuperCashGained",
                              "must be greater than 0 for a prestige");
            }
    }
    {
        const auto& rows = CorridorEntity.Params;
        RowCheck<dv::CorridorEntity> check(FileOf<dv::CorridorEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Require(r.Tier >= 1, i, "Tier", "must be at least 1");
            check.Require(r.Level >= 1, i, "Level", "must be at least 1");
            check.Require(r.Cost >= 0, i, "Cost", "must not be negative");
            check.Require(r.NumberOfWorkers >= 1, i, "NumberOfWorkers", "must be at least 1");
            check.Require(r.GainPerSecondPerWorker > 0, i, "GainPerSecondPerWorker",
                          "must be greater than 0");
            check.Require(r.CapacityPerWorker > 0, i, "CapacityPerWorker", "must be greater than 0");
            check.Require(r.WorkerWalkingSpeedPerSecond >= 1, i, "WorkerWalkingSpeedPerSecond",
                          "must be at least 1");
            check.Require(r.SuperCashReward >= 0, i, "SuperCashReward", "must not be negative");
            // A level has to be unique only within its tier: tier 1 level 5 and tier 2 level 5 can
            // both exist, while a second tier 1 level 5 is refused.
            check.Unique(CorridorEntityParams.GetOrAdd(r.Tier).TryAdd(r.Level, &r), CorridorEntity, i,
                         "Level",
                         [&](const CorridorRow& o) { return o.Tier == r.Tier && o.Level == r.Level; });
        }
    }
    {
        const auto& rows = ElevatorEntity.Params;
        RowCheck<dv::ElevatorEntity> check(FileOf<dv::ElevatorEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Require(r.Level >= 1, i, "Level", "must be at least 1");
            check.Require(r.Cost >= 0, i, "Cost", "must not be negative");
            check.Require(r.Speed > 0, i, "Speed", "must be greater than 0");
            check.Require(r.Capacity > 0, i, "Capacity", "must be greater than 0");
            check.Require(r.LoadingPerSecond > 0, i, "LoadingPerSecond", "must be greater than 0");
            check.Require(r.SuperCashReward >= 0, i, "SuperCashReward", "must not be negative");
            // The level alone is the key here, without a tier. Rows may come in any order; only a
            // repeated level is refused.
            check.Unique(ElevatorParams.TryAdd(r.Level, &r), ElevatorEntity, i, "Level",
                         [&](const ElevatorRow& o) { return o.Level == r.Level; });
        }
    }
    {
        const auto& rows = WarehouseEntity.Params;
        RowCheck<dv::WarehouseEntity> check(FileOf<dv::WarehouseEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Require(r.Level >= 1, i, "Level", "must be at least 1");
            check.Require(r.Cost >= 0, i, "Cost", "must not be negative");
            check.Require(r.NumberOfWorkers >= 1, i, "NumberOfWorkers", "must be at least 1");
            check.Require(r.CapacityPerWorker > 0, i, "CapacityPerWorker", "must be greater than 0");
            check.Require(r.WorkerWalkingSpeedPerSecond >= 1, i, "WorkerWalkingSpeedPerSecond",
                          "must be at least 1");
            check.Require(r.LoadingPerSecond > 0, i, "LoadingPerSecond", "must be greater than 0");
            check.Require(r.SuperCashReward >= 0, i, "SuperCashReward", "must not be negative");
            check.Unique(WarehouseParams.TryAdd(r.Level, &r), WarehouseEntity, i, "Level",
                         [&](const WarehouseRow& o) { return o.Level == r.Level; });
        }
    }
    {
        const auto& rows = ManagerEntity.Params;
        RowCheck<dv::ManagerEntity> check(FileOf<dv::ManagerEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Require(r.RarityID >= 1 && r.RarityID <= 3, i, "RarityID", "must be 1 to 3");
            check.Require(r.EffectID >= 1 && r.EffectID <= 16, i, "EffectID", "must be 1 to 16");
            check.Require(r.Area >= 0 && r.Area <= 3, i, "Area", "must be 0 (no station) to 3");
            check.Require(r.ActiveTime >= 0, i, "ActiveTime", "must not be negative");
            check.Require(r.Cooldown >= 0, i, "Cooldown", "must not be negative");
            // Passes the row itself where the other indexes pass its address. A change made to a
            // manager through this index is therefore not seen through the area lists, nor the
            // other way round.
            check.Unique(ManagerParams.TryAdd(r.ManagerID, r), ManagerEntity, i, "ManagerID",
                         [&](const ManagerRow& o) { return o.ManagerID == r.ManagerID; });
        }
        // The area lists point at the asset rows; only the id index holds copies.
        for (const auto& r : rows) {
            // The list is made before the row is tested, so an area whose managers all have a
            // `ValueX` of 0 still gets an empty list. Such managers stay out of the area lists but
            // can be found by id.
            auto& list = ManagerByAreaParams.GetOrAdd(r.Area);
            if (r.ValueX > 0) list.push_back(&r);
        }
    }
    {
        const auto& rows = ManagerEffectEntity.Params;
        RowCheck<dv::ManagerEffectEntity> check(FileOf<dv::ManagerEffectEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Unique(ManagerEffectParams.TryAdd(r.EffectID, &r), ManagerEffectEntity, i, "EffectID",
                         [&](const ManagerEffectRow& o) { return o.EffectID == r.EffectID; });
        }
    }
    {
        const auto& rows = ItemsEntity.Params;
        RowCheck<dv::ItemsEntity> check(FileOf<dv::ItemsEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Require(r.ItemType >= 0 && r.ItemType <= 5, i, "ItemType", "must be 0 to 5");
            check.Require(r.SuperCashCost >= 0, i, "SuperCashCost", "must not be negative");
            // From here on, fields that serve one item type are checked for that type only; rows
            // of other types may hold anything in them.
            if (r.ItemType == 1) {
                check.Require(r.CompleteIncomeIncreaseFactor >= 1, i, "CompleteIncomeIncreaseFactor",
                              "an income boost must be at least 1");
                check.Require(r.ActiveTimeSeconds > 0, i, "ActiveTimeSeconds", "must be greater than 0");
            }
            // The chest kinds name four texts; any other index has no name to show.
            if (r.ItemType == 5)
                check.Require(r.ChestType >= 0 && r.ChestType <= 3, i, "ChestType", "must be 0 to 3");
            if (r.ItemType == 4)
                check.Require(IsContinent(r.SkillPathID), i, "SkillPathID", "must be 0 to 2");
            check.Unique(ItemDictionary.TryAdd(r.ItemID, &r), ItemsEntity, i, "ItemID",
                         [&](const ItemRow& o) { return o.ItemID == r.ItemID; });
        }
    }
    {
        const auto& rows = DailyRewardEntity.Params;
        RowCheck<dv::DailyRewardEntity> check(FileOf<dv::DailyRewardEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            // Yields the address of the stored row pointer, or null for an unknown id, so it has
            // to be tested before `*item` is read. This is why the item index must already be
            // complete.
            const ItemRow* const* item = ItemDictionary.Find(r.ItemID);
            if (!item) check.Fail(i, "ItemID", fmt::format("no item {} in Item.csv", r.ItemID));
            // The list leads from the cycle count straight to the item's row; the reward row
            // itself is not kept.
            check.Unique(DailyRewardList.TryAdd(r.CycleCount, *item), DailyRewardEntity, i, "CycleCount",
                         [&](const DailyRewardRow& o) { return o.CycleCount == r.CycleCount; });
        }
    }
    {
        const auto& rows = SkillEntity.Params;
        RowCheck<dv::SkillEntity> check(FileOf<dv::SkillEntity>());
        // Reset here because the second pass adds to it; without this, building the indexes again
        // would double the totals.
        MaxSkillPoint = {};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Require(IsContinent(r.SkillPathID), i, "SkillPathID", "must be 0 to 2");
            // Must come before the size tests: a negative level cast to `size_t` becomes a huge
            // number, and the error would then blame the wrong column.
            check.Require(r.MaxLevel >= 0, i, "MaxLevel", "must not be negative");
            // A skill's level indexes both lists; a short list would read past its end.
            check.Require(r.ParamX.size() >= static_cast<std::size_t>(r.MaxLevel), i, "ParamX",
                          fmt::format("needs {} items, one per level", r.MaxLevel));
            check.Require(r.SkillPoint.size() >= static_cast<std::size_t>(r.MaxLevel), i, "SkillPoint",
                          fmt::format("needs {} items, one per level", r.MaxLevel));
            // The points ever received stop at the path's sum of these: a sum other than the levels'
            // costs would leave a path that can never be finished, or points that buy nothing.
            int steps = 0;
            // Only the first `MaxLevel` items count, and longer lists are allowed. Costs of 1, 2
            // and 3 with a `MaxLevel` of 3 need a `MaxSkillPoints` of 6; a skill without levels
            // needs 0.
            for (int level = 0; level < r.MaxLevel; ++level)
                steps += r.SkillPoint[static_cast<std::size_t>(level)];
            check.Require(r.MaxSkillPoints == steps, i, "MaxSkillPoints",
                          fmt::format("must be {}, the sum of the levels' SkillPoint", steps));
            check.Unique(SkillDictionary.TryAdd(r.SkillID, &r), SkillEntity, i, "SkillID",
                         [&](const SkillRow& o) { return o.SkillID == r.SkillID; });
        }
        // A second pass, because a node may name a parent that stands further down in the file;
        // the skill index has to be complete before parents are looked up.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const SkillRow* const* parent = SkillDictionary.Find(r.ParentId);
            check.Require(r.ParentId == -1 ||
                              (parent && (*parent)->SkillPathID == r.SkillPathID && r.ParentId != r.SkillID),
                          i, "ParentId", "must be -1 or another node of the same path");
            // Adds up the points each path can take: nodes of 6 and 4 on one path give 10.
            // `DataManager::MaxSkillPointByContinent` reads this total.
            MaxSkillPoint[static_cast<ContinentType>(r.SkillPathID)] += r.MaxSkillPoints;
        }
        // Comes after the row checks because it reads `ParamX` at the top level without testing
        // the size again.
        CheckSkillReductions(SkillEntity, check);
    }
    for (const auto& [id, item] : ItemDictionary) {
        // Boosts are filed under the whole part of their factor, then under their duration in
        // seconds: a factor of 2.5 would be found under 2.
        if (item->ItemType == 1)
            BoostItemDictionary.GetOrAdd(static_cast<int>(item->CompleteIncomeIncreaseFactor))
                .Set(item->ActiveTimeSeconds, item);
        // The shop index shares the row pointers of the item index, so both lead to the same rows.
        if (item->CanBeBoughtInItemShop) ShopItemDictionary.Set(id, item);
    }
    {
        const auto& rows = CollectiblesEntity.Params;
        RowCheck<dv::CollectiblesEntity> check(FileOf<dv::CollectiblesEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Require(r.CollectibleType >= 1 && r.CollectibleType <= 3, i, "CollectibleType",
                          "must be 1 to 3");
            // The bound also protects `CheckChestContents`, which uses the rarity as an array
            // index. The range in the message has to follow `COLLECTIBLE_RARITY_COUNT`.
            check.Require(r.RarityID >= 0 && r.RarityID < COLLECTIBLE_RARITY_COUNT, i, "RarityID",
                          "must be 0 to 3");
            check.Require(r.MaxLevel >= 1, i, "MaxLevel", "must be at least 1");
            check.Unique(CollectiblesDictionary.TryAdd(r.CollectibleID, &r), CollectiblesEntity, i,
                         "CollectibleID",
                         [&](const CollectibleRow& o) { return o.CollectibleID == r.CollectibleID; });
        }
    }
    {
        const auto& rows = CollectibleProductionFactorsEntity.Params;
        RowCheck<dv::CollectibleProductionFactorsEntity> check(
            FileOf<dv::CollectibleProductionFactorsEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Require(r.ProductionFactor > 0, i, "ProductionFactor", "must be greater than 0");
            check.Require(r.PartsRequired >= 0, i, "PartsRequired", "must not be negative");
            // Levels are keyed per collectible, so the same level number may appear once for each
            // of them.
            check.Unique(
                CollectibleLevelsDictionary.GetOrAdd(r.CollectibleID).TryAdd(r.CollectibleLevel, &r),
                CollectibleProductionFactorsEntity, i, "CollectibleLevel", [&](const CollectibleLevelRow& o) {
                    return o.CollectibleID == r.CollectibleID && o.CollectibleLevel == r.CollectibleLevel;
                });
        }
    }
    {
        const auto& rows = CollectiblePartsChestsEntity.Params;
        RowCheck<dv::CollectiblePartsChestsEntity> check(FileOf<dv::CollectiblePartsChestsEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Require(r.PartsInChest >= 0, i, "PartsInChest", "must not be negative");
            check.Require(r.DifferentPartsAmount >= 0, i, "DifferentPartsAmount", "must not be negative");
            check.Require(r.SuperCashCost >= 0, i, "SuperCashCost", "must not be negative");
            check.Unique(ChestDictionary.TryAdd(r.ChestID, &r), CollectiblePartsChestsEntity, i, "ChestID",
                         [&](const ChestRow& o) { return o.ChestID == r.ChestID; });
        }
    }
    {
        const auto& rows = CollectiblePartsLootTablesEntity.Params;
        RowCheck<dv::CollectiblePartsLootTablesEntity> check(FileOf<dv::CollectiblePartsLootTablesEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            // `MaxRoll` is the first roll past the row. Equal bounds are therefore allowed and
            // mean a row that no roll can hit, but which may still give its `MinAmount`.
            check.Require(r.MinRoll <= r.MaxRoll, i, "MaxRoll", "must not be below MinRoll");
            check.Require(r.MinAmount >= 0, i, "MinAmount", "must not be negative");
            check.Require(r.RarityID >= 0 && r.RarityID < COLLECTIBLE_RARITY_COUNT, i, "RarityID",
                          "must be 0 to 3");
            // Relies on the chest index filled just above. It also keeps the next statement from
            // opening a loot group for a chest that does not exist.
            check.Require(ChestDictionary.Contains(r.ChestID), i, "ChestID",
                          fmt::format("no chest {} in CollectibleChest.csv", r.ChestID));
            // A chest has at most one loot row per rarity, so its rolls are divided among
            // rarities.
            check.Unique(ChestLootTableDictionary.GetOrAdd(r.ChestID).TryAdd(r.RarityID, &r),
                         CollectiblePartsLootTablesEntity, i, "RarityID", [&](const LootRow& o) {
                             return o.ChestID == r.ChestID && o.RarityID == r.RarityID;
                         });
        }
    }
    // Has to wait for the card, chest and loot loops: it uses their rarities as array indexes
    // without checking them again.
    CheckChestContents();
    {
        const auto& rows = ExpeditionEntity.Params;
        RowCheck<dv::ExpeditionEntity> check(FileOf<dv::ExpeditionEntity>());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            check.Require(r.DurationMin > 0, i, "DurationMin", "must be greater than 0");
            check.Require(r.DurationMax >= r.DurationMin, i, "DurationMax", "must not be below DurationMin");
            check.Require(r.SuperCashMin >= 0, i, "SuperCashMin", "must not be negative");
            check.Require(r.SuperCashMax >= r.SuperCashMin, i, "SuperCashMax",
                          "must not be below SuperCashMin");
            check.Require(r.NumberItem >= 0, i, "NumberItem", "must not be negative");
            // An empty list passes; each id that is listed must be in the item index.
            for (int id : r.Items)
                check.Require(ItemDictionary.Contains(id), i, "Items",
                              fmt::format("no item {} in Item.csv", id));
            // The rarity is the whole key, so there is one expedition row for each.
            check.Unique(ExpeditionDictionary.TryAdd(r.Rarity, &r), ExpeditionEntity, i, "Rarity",
                         [&](const ExpeditionRow& o) { return o.Rarity == r.Rarity; });
        }
    }
}

// An opened chest hands out every part it rolls: each roll must fall in one
// loot row of its chest, and each rarity a chest can give must have a card to
// give it to. Tables that break either would lose parts in every such chest.
void DataTables::CheckChestContents() const {
    // Two checkers, because a fault may belong to a loot row or to the chest itself, and the error
    // must name the right file.
    RowCheck<dv::CollectiblePartsLootTablesEntity> loot(FileOf<dv::CollectiblePartsLootTablesEntity>());
    RowCheck<dv::CollectiblePartsChestsEntity> chests(FileOf<dv::CollectiblePartsChestsEntity>());
    std::array<bool, COLLECTIBLE_RARITY_COUNT> hasCard{};
    // Marks each rarity that at least one card has; the others stay false.
    for (const auto& card : CollectiblesEntity.Params)
        hasCard[static_cast<std::size_t>(card.RarityID)] = true;
    const auto& lootRows = CollectiblePartsLootTablesEntity.Params;
    const auto& chestRows = CollectiblePartsChestsEntity.Params;
    for (std::size_t c = 0; c < chestRows.size(); ++c) {
        const int chest = chestRows[c].ChestID;
        std::vector<std::size_t> rows;
        // Rows with an empty roll range are left out, since they would upset the coverage test.
        // Indexes are collected instead of rows so that an error can still name the line in the
        // file after sorting.
        for (std::size_t i = 0; i < lootRows.size(); ++i)
            if (lootRows[i].ChestID == chest && lootRows[i].MinRoll < lootRows[i].MaxRoll) rows.push_back(i);
        // The file may list a chest's rows in any order; the walk below needs them by their first
        // roll.
        std::sort(rows.begin(), rows.end(),
                  [&](std::size_t a, std::size_t b) { return lootRows[a].MinRoll < lootRows[b].MinRoll; });
        // The first roll that no row has taken yet. Starting at 0 means the lowest row must begin
        // exactly there.
        int covered = 0;
        for (std::size_t i : rows) {
            // Catches gaps and overlaps alike. After a row for 0 to 60, one starting at 70 reports
            // rolls 60 to 69 as left out, and one starting at 50 reports 50 to 59 as given twice.
            if (lootRows[i].MinRoll != covered)
                loot.Fail(i, "MinRoll",
                          fmt::format("chest {} leaves rolls {} to {} to no row, or gives them twice", chest,
                                      std::min(covered, lootRows[i].MinRoll),
                                      std::max(covered, lootRows[i].MinRoll) - 1));
            covered = lootRows[i].MaxRoll;
        }
        // Must come before the next test, which calls `rows.back()`. A chest needs loot rows even
        // when its `PartsInChest` is 0.
        if (rows.empty())
            chests.Fail(c, "ChestID", fmt::format("chest {} has no loot rows to roll on", chest));
        // The ranges join without gaps by now, so comparing the end of the last one is enough to
        // prove that the rolls are covered completely.
        if (covered != kLootRolls)
            loot.Fail(rows.back(), "MaxRoll",
                      fmt::format("the rows of chest {} cover rolls 0 to {}, not 0 to {}", chest, covered - 1,
                                  kLootRolls - 1));
        // Goes over the full list again, because the rows left out of `rows` can still hand out
        // parts.
        for (std::size_t i = 0; i < lootRows.size(); ++i) {
            const auto& r = lootRows[i];
            // A row gives parts either through its guaranteed `MinAmount` or by being rolled in a
            // chest that has parts to roll. With equal roll bounds and a `MinAmount` of 2 it still
            // needs a card; with a `MinAmount` of 0 it gives nothing, and its rarity may be
            // without one.
            const bool gives = r.MinAmount > 0 || (r.MinRoll < r.MaxRoll && chestRows[c].PartsInChest > 0);
            if (r.ChestID == chest && gives && !hasCard[static_cast<std::size_t>(r.RarityID)])
                loot.Fail(i, "RarityID", fmt::format("no card of rarity {} in Collectible.csv", r.RarityID));
        }
    }
}

}  // namespace dv
