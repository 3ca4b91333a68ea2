// The rules the game relies on, checked on the tables that ship. A broken
// rule here is a start-up crash, a free or negative price, or a dead end
// in play, not a matter of taste.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "data/DataTables.h"
#include "data/ItemType.h"

namespace dv {
namespace {

constexpr int kTiers = 30, kShaftLevels = 800, kStationLevels = 2400;
constexpr double kStartingCash = 10;
// The formatter's last suffix ends at 1e249.
constexpr double kDisplayableCost = 1e246;
// Rock prices after shafts 5, 10, 15, 20 and 25.
constexpr std::array kRockCost{2.4e8, 1.53e16, 3.68e28, 1.76e37, 1.47e53};
// The station each manager effect 1..16 belongs to (0: none).
constexpr std::array kEffectArea{2, 0, 2, 2, 2, 0, 0, 1, 1, 1, 3, 3, 3, 0, 0, 3};
constexpr std::array kCostEffects{3, 10, 16};
// The fixed first hires of each station.
const std::map<int, std::vector<int>> kFirstHires{{1, {21, 27, 25, 24, 29, 21, 22, 27, 24, 28}},
                                                  {3, {45, 32, 36, 31, 45, 37, 30, 33, 46, 38}},
                                                  {2, {1, 9, 6, 2, 12, 6, 10, 8, 9, 0}}};
const std::set<int> kBoostFactors{2, 4, 10, 20, 50, 100, 1000};
const std::set<int64_t> kBoostDurations{300, 3600, 43200, 86400, 604800, 1209600};

class ShippedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { t_ = new DataTables(DataTables::Load(DEEPVEIN_SOURCE_ASSETS)); }
    static void TearDownTestSuite() { delete t_; }
    static const DataTables& T() { return *t_; }
    static DataTables* t_;
};
DataTables* ShippedTables::t_ = nullptr;

// Rows present for every level, costs positive, finite, non-decreasing and
// displayable, the price sum finite, rewards on big levels only, the last
// level big, and the counts never falling.
template <class Index, class Counts>
void CheckLevelRows(const Index& rows, int maxLevel, Counts counts) {
    double sum = 0, lastCost = 0;
    std::vector<double> lastCounts;
    for (int level = 1; level <= maxLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto* const* found = rows.Find(level);
        ASSERT_NE(found, nullptr);
        const auto& r = **found;
        EXPECT_TRUE(std::isfinite(r.Cost) && r.Cost > 0);
        EXPECT_LE(r.Cost, kDisplayableCost);
        EXPECT_GE(r.Cost, lastCost);
        lastCost = r.Cost;
        sum += r.Cost;
        if (!r.BigUpdate) {
            EXPECT_EQ(r.SuperCashReward, 0);
        }
        EXPECT_GE(r.SuperCashReward, 0);
        std::vector<double> now = counts(r);
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_GT(now[i], 0) << "count " << i;
            if (!lastCounts.empty()) {
                EXPECT_GE(now[i], lastCounts[i]) << "count " << i;
            }
        }
        lastCounts = now;
    }
    EXPECT_TRUE(std::isfinite(sum));
    EXPECT_TRUE((*rows.Find(maxLevel))->BigUpdate);
    EXPECT_EQ(rows.size(), std::size_t(maxLevel));
}

TEST_F(ShippedTables, ShaftRowsForEveryTierAndLevel) {
    ASSERT_EQ(T().CorridorEntityParams.size(), std::size_t(kTiers));
    for (int tier = 1; tier <= kTiers; ++tier) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        ASSERT_TRUE(T().CorridorEntityParams.Contains(tier));
        CheckLevelRows(T().CorridorEntityParams.At(tier), kShaftLevels, [](const CorridorEntity::Param& r) {
            return std::vector<double>{double(r.NumberOfWorkers), r.GainPerSecondPerWorker,
                                       r.CapacityPerWorker, double(r.WorkerWalkingSpeedPerSecond)};
        });
        // A digger never faces more than ten workmates; they start half a second apart.
        EXPECT_LE(T().CorridorEntityParams.At(tier).At(kShaftLevels)->NumberOfWorkers, 10);
    }
}

TEST_F(ShippedTables, ElevatorAndWarehouseRowsForEveryLevel) {
    {
        SCOPED_TRACE("elevator");
        CheckLevelRows(T().ElevatorParams, kStationLevels, [](const ElevatorEntity::Param& r) {
            return std::vector<double>{r.Speed, r.Capacity, r.LoadingPerSecond};
        });
    }
    {
        SCOPED_TRACE("warehouse");
        CheckLevelRows(T().WarehouseParams, kStationLevels, [](const WarehouseEntity::Param& r) {
            return std::vector<double>{double(r.NumberOfWorkers), r.CapacityPerWorker,
                                       double(r.WorkerWalkingSpeedPerSecond), r.LoadingPerSecond};
        });
        EXPECT_LE(T().WarehouseParams.At(kStationLevels)->NumberOfWorkers, 10);
    }
}

TEST_F(ShippedTables, ANewGameCanOpenItsFirstShaftAndHireSoon) {
    const auto& first = T().CorridorEntityParams.At(1);
    EXPECT_LE(first.At(1)->Cost, kStartingCash);
    // The first shaft manager costs 50; the first upgrades must stay well below it.
    EXPECT_LT(first.At(2)->Cost, 25);
}

TEST_F(ShippedTables, DeeperShaftsCostMoreAndYieldMorePerDigger) {
    auto perDigger = [](const CorridorEntity::Param& r) {
        double turn =
            2.0 * 2.0 / r.WorkerWalkingSpeedPerSecond + r.CapacityPerWorker / r.GainPerSecondPerWorker;
        return r.CapacityPerWorker / turn;
    };
    for (int tier = 2; tier <= kTiers; ++tier) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        const auto& upper = *T().CorridorEntityParams.At(tier - 1).At(1);
        const auto& lower = *T().CorridorEntityParams.At(tier).At(1);
        EXPECT_GT(lower.Cost, upper.Cost);
        EXPECT_GT(perDigger(lower), perDigger(upper));
    }
    // The shaft behind each rock costs more than the rock, so the rock is never the cheaper step.
    for (std::size_t i = 0; i < kRockCost.size(); ++i) {
        int tier = int(i) * 5 + 6;
        EXPECT_GT(T().CorridorEntityParams.At(tier).At(1)->Cost, kRockCost[i]) << "tier " << tier;
        EXPECT_LT(T().CorridorEntityParams.At(tier - 1).At(1)->Cost, kRockCost[i]) << "tier " << tier - 1;
    }
}

TEST_F(ShippedTables, MineFactorsForEveryMineNumber) {
    double lastStart = 0;
    for (int mine = 0; mine < 5; ++mine) {
        SCOPED_TRACE("mine " + std::to_string(mine));
        ASSERT_TRUE(T().MineFactorsEntityParams.Contains(mine));
        const auto& rows = T().MineFactorsEntityParams.At(mine);
        // The prestige limit counts rows, so the counts must run 0..n without gaps.
        ASSERT_GE(rows.size(), 2u);
        double lastFactor = 0, lastCost = 0;
        for (int p = 0; p < int(rows.size()); ++p) {
            SCOPED_TRACE("prestige " + std::to_string(p));
            ASSERT_TRUE(rows.Contains(p));
            const auto& r = *rows.At(p);
            EXPECT_GT(r.Factor, lastFactor);
            lastFactor = r.Factor;
            if (p > 0) {
                EXPECT_GT(r.Cost, lastCost);
                EXPECT_GT(r.SuperCashGained, 0);
                EXPECT_LE(r.Cost, kDisplayableCost);
            }
            lastCost = r.Cost;
        }
        double start = rows.At(0)->Factor;
        // Station tables are shared, so only the factor makes a later mine quicker.
        if (mine == 0) {
            EXPECT_EQ(start, 1.0);
        } else {
            EXPECT_GT(rows.At(0)->Cost, 0);
        }
        EXPECT_GT(start, lastStart);
        lastStart = start;
    }
}

TEST_F(ShippedTables, ManagersInIdOrderWithThreeRaritiesPerEffect) {
    const auto& rows = T().ManagerEntity.Params;
    ASSERT_EQ(rows.size(), 48u);
    for (int id = 0; id < 48; ++id) {
        SCOPED_TRACE("manager " + std::to_string(id));
        const auto& r = rows[id];
        // Effect strengths are read by list position, so the list must be in id order.
        EXPECT_EQ(r.ManagerID, id);
        EXPECT_EQ(r.EffectID, id / 3 + 1);
        EXPECT_EQ(r.RarityID, id % 3 + 1);
        EXPECT_EQ(r.Area, kEffectArea[r.EffectID - 1]);
        bool costCut = std::find(kCostEffects.begin(), kCostEffects.end(), r.EffectID) != kCostEffects.end();
        if (r.Area == 0) {
            EXPECT_LE(r.ValueX, 0);
        } else if (costCut) {
            EXPECT_GT(r.ValueX, 0);
            EXPECT_LT(r.ValueX, 1);
            // Binary-exact, so the shown percentage is whole.
            EXPECT_EQ(r.ValueX * 4, std::round(r.ValueX * 4));
        } else {
            EXPECT_GT(r.ValueX, 1);
            EXPECT_DOUBLE_EQ(r.ValueX * 10, std::round(r.ValueX * 10));  // shown with one decimal
        }
        EXPECT_GT(r.ActiveTime, 0);
        EXPECT_GE(r.Cooldown, 0);
        if (id % 3 > 0) {
            EXPECT_GT(r.ActiveTime, rows[id - 1].ActiveTime);
            EXPECT_GE(r.Cooldown, rows[id - 1].Cooldown);
        }
    }
    for (const auto& [area, ids] : kFirstHires)
        for (int id : ids) EXPECT_EQ(T().ManagerParams.At(id).Area, area) << "first hire " << id;
}

TEST_F(ShippedTables, ManagerEffectsMatchTheirStations) {
    ASSERT_EQ(T().ManagerEffectParams.size(), 16u);
    for (int e = 1; e <= 16; ++e) EXPECT_EQ(T().ManagerEffectParams.At(e)->Area, kEffectArea[e - 1]) << e;
}

TEST_F(ShippedTables, ItemsAreUsable) {
    for (const auto& r : T().ItemsEntity.Params) {
        SCOPED_TRACE("item " + std::to_string(r.ItemID));
        if (r.ItemType == 1) {
            // Boost pictures and the boost index exist only for these.
            EXPECT_EQ(kBoostFactors.count(int(r.CompleteIncomeIncreaseFactor)), 1u);
            EXPECT_EQ(r.CompleteIncomeIncreaseFactor, std::trunc(r.CompleteIncomeIncreaseFactor));
            EXPECT_EQ(kBoostDurations.count(r.ActiveTimeSeconds), 1u);
        }
        if (r.ItemType == 2) {
            EXPECT_GT(r.InstantCashTime, 0);
        }
        if (r.ItemType == 0) {
            EXPECT_GT(r.SuperCashAmount, 0);
        }
        if (r.ItemType == 4) {
            EXPECT_GT(r.SkillPointAmount, 0);
        }
        if (r.ItemType == 5) {
            EXPECT_GT(r.ChestNumber, 0);
        }
        // The shop lists boosts and instant cash, and nothing sells for free.
        if (r.CanBeBoughtInItemShop) {
            EXPECT_TRUE(r.ItemType == 1 || r.ItemType == 2);
            EXPECT_GT(r.SuperCashCost, 0);
        }
    }
    // Expeditions call their super-cash reward item 1.
    EXPECT_EQ(T().ItemDictionary.At(1)->ItemType, 0);
}

TEST_F(ShippedTables, DailyRewardsRunFromDayZeroAndPaySomething) {
    ASSERT_FALSE(T().DailyRewardList.empty());
    for (int day = 0; day < int(T().DailyRewardList.size()); ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        ASSERT_TRUE(T().DailyRewardList.Contains(day));
        int type = T().DailyRewardList.At(day)->ItemType;
        // Other item types pay nothing on the daily screen.
        EXPECT_TRUE(type == 0 || type == 1 || type == 4 || type == 5);
    }
}

TEST_F(ShippedTables, SkillTreesAreWellFormed) {
    std::array<double, 3> incomePercent{};
    std::map<int, double> typeSum, managerEffectSum;
    std::map<std::pair<int, int>, double> cooldownSum;
    for (const auto& r : T().SkillEntity.Params) {
        SCOPED_TRACE("skill " + std::to_string(r.SkillID));
        ASSERT_GE(r.SkillPathID, 0);
        ASSERT_LE(r.SkillPathID, 2);
        if (r.ParentId != -1) {
            ASSERT_TRUE(T().SkillDictionary.Contains(r.ParentId));
            EXPECT_EQ(T().SkillDictionary.At(r.ParentId)->SkillPathID, r.SkillPathID);
            // Following parents reaches a root without going round in a circle.
            int steps = 0;
            for (int id = r.ParentId; id != -1 && steps <= int(T().SkillDictionary.size()); ++steps)
                id = T().SkillDictionary.At(id)->ParentId;
            EXPECT_LE(steps, int(T().SkillDictionary.size()));
        }
        // The value shown for a node not bought yet is ParamX[0]; the cost of level L is SkillPoint[L].
        EXPECT_GE(r.ParamX.size(), std::size_t(std::max(1, r.MaxLevel)));
        EXPECT_GE(r.SkillPoint.size(), std::size_t(r.MaxLevel));
        int points = 0;
        for (int level = 0; level < r.MaxLevel; ++level) {
            EXPECT_GT(r.SkillPoint[level], 0);
            points += r.SkillPoint[level];
        }
        EXPECT_EQ(r.MaxSkillPoints, points);
        for (int level = 1; level < r.MaxLevel; ++level) EXPECT_GE(r.ParamX[level], r.ParamX[level - 1]);
        double top = r.MaxLevel > 0 ? r.ParamX[r.MaxLevel - 1] : 0;
        switch (r.EffectId) {
            case 1:
                // A single-mine node aims at a mine of its own continent.
                EXPECT_GE(r.ParamY, r.SkillPathID * 5);
                EXPECT_LT(r.ParamY, r.SkillPathID * 5 + 5);
                incomePercent[r.SkillPathID] += top;
                break;
            case 2:
                incomePercent[r.SkillPathID] += top * 5;
                break;
            case 10:
                ASSERT_GE(r.ParamY, 1);
                ASSERT_LE(r.ParamY, 16);
                EXPECT_NE(kEffectArea[r.ParamY - 1], 0);
                managerEffectSum[r.ParamY] += top;
                break;
            case 11:
            case 12:
                EXPECT_GE(r.ParamY, 1);
                EXPECT_LE(r.ParamY, 3);
                cooldownSum[{r.EffectId, r.ParamY}] += top;
                break;
            default:
                break;
        }
        typeSum[r.EffectId] += top;
    }
    // Percent reductions summed over every tree stay below 100, or prices reach zero.
    for (int type : {3, 4, 5, 13}) EXPECT_LT(typeSum[type], 100) << "skill type " << type;
    for (int e : kCostEffects) EXPECT_LT(managerEffectSum[e], 100) << "manager effect " << e;
    for (const auto& [key, sum] : cooldownSum)
        if (key.first == 12) {
            EXPECT_LE(sum, 100) << "cooldown of area " << key.second;
        }
    // Later continents' research pays more.
    EXPECT_GT(incomePercent[1], incomePercent[0]);
    EXPECT_GT(incomePercent[2], incomePercent[1]);
    EXPECT_GT(T().MaxSkillPoint[ContinentType::Grass], 0);
    EXPECT_GT(T().MaxSkillPoint[ContinentType::Sand], 0);
    EXPECT_GT(T().MaxSkillPoint[ContinentType::Sakura], 0);
}

TEST_F(ShippedTables, WorkerCardsAndTheirLevels) {
    ASSERT_EQ(T().CollectiblesEntity.Params.size(), 30u);
    constexpr std::array rarityOfLook{0, 0, 0, 0, 1, 1, 1, 2, 2, 3};
    bool tutorialCard = false;
    for (int id = 0; id < 30; ++id) {
        SCOPED_TRACE("card " + std::to_string(id));
        ASSERT_TRUE(T().CollectiblesDictionary.Contains(id));
        const auto& card = *T().CollectiblesDictionary.At(id);
        EXPECT_EQ(card.CollectibleType, id / 10 + 1);
        EXPECT_EQ(card.RarityID, rarityOfLook[id % 10]);
        // Mine income (1) is an effect the game never applies.
        EXPECT_NE(card.SecondaryEffectId, 1);
        if (card.SecondaryEffectId == 2) {
            EXPECT_GE(card.SecondaryEffectTargetId, 0);
            EXPECT_LE(card.SecondaryEffectTargetId, 2);
        }
        tutorialCard |= card.CollectibleType == 3 && card.RarityID == 1 && card.Variant == 0;
        ASSERT_TRUE(T().CollectibleLevelsDictionary.Contains(id));
        const auto& levels = T().CollectibleLevelsDictionary.At(id);
        EXPECT_EQ(levels.size(), std::size_t(card.MaxLevel));
        double lastFactor = 0;
        for (int level = 1; level <= card.MaxLevel; ++level) {
            ASSERT_TRUE(levels.Contains(level)) << "level " << level;
            const auto& r = *levels.At(level);
            EXPECT_GE(r.ProductionFactor, lastFactor);
            lastFactor = r.ProductionFactor;
            EXPECT_GT(r.PartsRequired, 0);
            EXPECT_GE(r.SecondaryEffectFactor, 1);
        }
        // The starting workers leave the station tables as they are.
        if (id % 10 == 0) {
            EXPECT_EQ(levels.At(1)->ProductionFactor, 1.0);
        }
    }
    // The first chest opened gives this card.
    EXPECT_TRUE(tutorialCard);
}

TEST_F(ShippedTables, ChestRollsCoverTheirRangeAndCardsSuffice) {
    std::array<int, 4> cardsOfRarity{};
    for (const auto& card : T().CollectiblesEntity.Params) ++cardsOfRarity[card.RarityID];
    ASSERT_EQ(T().ChestDictionary.size(), 4u);
    for (int chest = 0; chest < 4; ++chest) {
        SCOPED_TRACE("chest " + std::to_string(chest));
        ASSERT_TRUE(T().ChestDictionary.Contains(chest));
        ASSERT_TRUE(T().ChestLootTableDictionary.Contains(chest));
        const auto& c = *T().ChestDictionary.At(chest);
        EXPECT_GT(c.SuperCashCost, 0);
        std::vector<const CollectiblePartsLootTablesEntity::Param*> rows;
        std::array<int, 4> guaranteed{};
        for (const auto& [rarity, row] : T().ChestLootTableDictionary.At(chest)) {
            rows.push_back(row);
            guaranteed[rarity] = row->MinAmount;
        }
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->MinRoll < b->MinRoll; });
        int next = 0;
        for (const auto* r : rows) {
            EXPECT_EQ(r->MinRoll, next) << "gap or overlap at roll " << next;
            next = r->MaxRoll;
        }
        EXPECT_EQ(next, 10000);
        int fixed = guaranteed[0] + guaranteed[1] + guaranteed[2] + guaranteed[3];
        int random = c.PartsInChest - fixed;
        ASSERT_GE(random, 0);
        // Different cards of each rarity, at the fewest and the most a chest can roll.
        auto rare = [](int parts) { return std::min((parts + 9) / 10, 9); };
        auto epic = [&](int parts) { return parts == 0 ? 0 : (chest == 3 && parts > 9 ? 2 : 1); };
        auto legendary = [](int parts) { return parts > 0 ? 1 : 0; };
        int fewest = rare(guaranteed[1]) + epic(guaranteed[2]) + legendary(guaranteed[3]);
        int most =
            rare(guaranteed[1] + random) + epic(guaranteed[2] + random) + legendary(guaranteed[3] + random);
        // The rest of the card budget goes to common cards: never negative, never more cards than exist.
        EXPECT_GE(c.DifferentPartsAmount - most, 0);
        EXPECT_LE(c.DifferentPartsAmount - fewest, cardsOfRarity[0]);
        EXPECT_LE(rare(guaranteed[1] + random), cardsOfRarity[1]);
        EXPECT_LE(epic(guaranteed[2] + random), cardsOfRarity[2]);
        EXPECT_LE(legendary(guaranteed[3] + random), cardsOfRarity[3]);
    }
}

TEST_F(ShippedTables, ExpeditionsForEveryRarity) {
    ASSERT_EQ(T().ExpeditionDictionary.size(), 4u);
    for (int rarity = 0; rarity < 4; ++rarity) {
        SCOPED_TRACE("rarity " + std::to_string(rarity));
        ASSERT_TRUE(T().ExpeditionDictionary.Contains(rarity));
        const auto& r = *T().ExpeditionDictionary.At(rarity);
        // Durations are drawn in [min, max).
        EXPECT_LT(r.DurationMin, r.DurationMax);
        EXPECT_LE(r.SuperCashMin, r.SuperCashMax);
        EXPECT_GT(r.NumberItem, 0);
        EXPECT_GE(r.Items.size(), std::size_t(r.NumberItem));
        for (int id : r.Items) {
            // Id 1 already means the super-cash reward, and a reward item must be usable from the
            // shop (a boost, instant cash) or be chests, which go to the chests.
            EXPECT_NE(id, 1);
            const auto type = static_cast<ItemType>(T().ItemDictionary.At(id)->ItemType);
            EXPECT_TRUE(type == ItemType::IncomeFactor || type == ItemType::InstantCash || type == ItemType::AddChest)
                << "item " << id;
        }
    }
}

}  // namespace
}  // namespace dv
