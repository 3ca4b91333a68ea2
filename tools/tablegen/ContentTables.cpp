#include "ContentTables.h"

#include <array>
#include <cmath>
#include <string>

namespace dv::tablegen {

namespace {

struct EffectInfo {
    const char* name;
    const char* kind;         // which description and icon the effect uses
    const char* description;  // "{0}" is the strength
    int area;                 // 0: the effect belongs to no station and is never hired
    bool costCut;
};

// Indexed by effect id - 1. Areas follow the game's effect-to-station map.
constexpr std::array<EffectInfo, 16> kEffects{{
    {"GroundWalkingSpeedBoost", "MANAGER_EFFECT_WALK_SPEED", "{0}x 提高步行速度", 2, false},
    {"GroundIncomeMultiplier", "NONE", "", 0, false},
    {"GroundUpgradeCostReduction", "MANAGER_EFFECT_UPGRADE_COST", "-{0}% 升级费用 ", 2, true},
    {"GroundLoadingSpeedPerSecondMultiplier", "MANAGER_EFFECT_LOAD_SPEED", "{0}x 提升", 2, false},
    {"GroundWorkerCapacityMultiplier", "MANAGER_EFFECT_LOAD_CAPACITY", "{0}x 扩大装载", 2, false},
    {"CorridorIncomeMultiplier", "NONE", "", 0, false},
    {"InstantMoney", "NONE", "", 0, false},
    {"CorridorWorkerGainMultiplier", "MANAGER_EFFECT_MINE_SPEED", "{0}x 采矿速度提升", 1, false},
    {"CorridorWorkerWalkingSpeedMultiplier", "MANAGER_EFFECT_WALK_SPEED", "{0}x 提高步行速度", 1, false},
    {"CorridorUpgradeCostReduction", "MANAGER_EFFECT_UPGRADE_COST", "-{0}% 升级费用 ", 1, true},
    {"ElevatorTiersPerSecondsMultiplier", "MANAGER_EFFECT_WALK_SPEED", "{0}x 提高步行速度", 3, false},
    {"ElevatorCapacityMultiplier", "MANAGER_EFFECT_LOAD_CAPACITY", "{0}x 扩大装载", 3, false},
    {"ElevatorLoadingSpeedPerSecondMultiplier", "MANAGER_EFFECT_LOAD_SPEED", "{0}x 提升", 3, false},
    {"ElevatorIncomeMultiplier", "NONE", "", 0, false},
    {"MineIncomeMultiplier", "NONE", "", 0, false},
    {"ElevatorUpgradeCostReduction", "MANAGER_EFFECT_UPGRADE_COST", "-{0}% 升级费用 ", 3, true},
}};

constexpr std::array<const char*, 3> kRarityName{"初级", "高级", "领导"};
constexpr std::array<const char*, 3> kAreaName{"矿井", "仓库", "电梯"};

// By rarity (Junior, Senior, Executive). Boosts are shown with one decimal;
// cost cuts are the share of the price kept, binary-exact so shown
// percentages come out whole.
constexpr std::array kBoostValue{2.0, 3.0, 5.0};
constexpr std::array kCostKeptValue{0.75, 0.5, 0.25};
constexpr std::array kActiveSeconds{30.0, 60.0, 120.0};
constexpr std::array kCooldownSeconds{300.0, 450.0, 600.0};

}  // namespace

ManagerEntity MakeManagers() {
    ManagerEntity table;
    for (int id = 0; id < 48; ++id) {
        int effect = id / 3 + 1;
        int rarity = id % 3 + 1;
        const EffectInfo& info = kEffects[effect - 1];
        ManagerEntity::Param r;
        r.ManagerID = id;
        r.RarityID = rarity;
        r.EffectID = effect;
        r.Area = info.area;
        r.Name = info.area ? std::string(kRarityName[rarity - 1]) + kAreaName[info.area - 1] + "管理员" : "";
        r.DelayPerClickInSeconds = 0.5;
        // Effects no station uses stay out of hiring with a zero strength.
        r.ValueX = info.area == 0 ? 0.0 : info.costCut ? kCostKeptValue[rarity - 1] : kBoostValue[rarity - 1];
        r.ActiveTime = kActiveSeconds[rarity - 1];
        r.Cooldown = kCooldownSeconds[rarity - 1];
        r.AvailableThroughPurchase = info.area != 0;
        r.RatingReward = false;
        r.ManagerBuyOrder = id;
        table.Params.push_back(r);
    }
    return table;
}

ManagerEffectEntity MakeManagerEffects() {
    ManagerEffectEntity table;
    for (int e = 1; e <= 16; ++e) {
        const EffectInfo& info = kEffects[e - 1];
        table.Params.push_back({e, info.name, info.kind, info.area, info.description});
    }
    return table;
}

namespace {

enum ItemKind { AddSuperCash = 0, IncomeFactor = 1, InstantCash = 2, AddSkillPoint = 4, AddChest = 5 };

ItemsEntity::Param SuperCashItem(int id, double amount) {
    ItemsEntity::Param r;
    r.ItemID = id;
    r.ItemType = AddSuperCash;
    r.SuperCashAmount = amount;
    return r;
}

ItemsEntity::Param BoostItem(int id, double factor, int64_t seconds, double shopPrice) {
    ItemsEntity::Param r;
    r.ItemID = id;
    r.ItemType = IncomeFactor;
    r.CompleteIncomeIncreaseFactor = factor;
    r.ActiveTimeSeconds = seconds;
    r.SuperCashCost = shopPrice;
    r.CanBeBoughtInItemShop = shopPrice > 0;
    return r;
}

ItemsEntity::Param InstantCashItem(int id, int64_t seconds, double shopPrice) {
    ItemsEntity::Param r;
    r.ItemID = id;
    r.ItemType = InstantCash;
    r.InstantCashTime = seconds;
    r.SuperCashCost = shopPrice;
    r.CanBeBoughtInItemShop = shopPrice > 0;
    return r;
}

ItemsEntity::Param SkillPointItem(int id, int64_t points, int continent) {
    ItemsEntity::Param r;
    r.ItemID = id;
    r.ItemType = AddSkillPoint;
    r.SkillPointAmount = points;
    r.SkillPathID = continent;
    return r;
}

ItemsEntity::Param ChestItem(int id, int count, int chestType) {
    ItemsEntity::Param r;
    r.ItemID = id;
    r.ItemType = AddChest;
    r.ChestNumber = count;
    r.ChestType = chestType;
    return r;
}

constexpr int64_t kMinutes5 = 300, kHour = 3600, kHours12 = 43200, kDay = 86400, kWeek = 604800,
                  kWeeks2 = 1209600;

}  // namespace

ItemsEntity MakeItems() {
    ItemsEntity table;
    auto& p = table.Params;
    // Id 1 is also what an expedition's super-cash reward is called.
    p.push_back(SuperCashItem(1, 10));
    p.push_back(SuperCashItem(2, 20));
    p.push_back(SuperCashItem(3, 50));
    p.push_back(SuperCashItem(4, 100));
    // Income boosts; the shop sells the first ones, the rest are rewards. A shop price is an
    // eighteenth of what a shaft bought or a rock's wait skipped for super cash costs for the same
    // worth in income (tools/economy checks it, docs/balance.md): equal worth, equal price.
    p.push_back(BoostItem(10, 2, kHour, 20));
    p.push_back(BoostItem(11, 2, kHours12, 140));
    p.push_back(BoostItem(12, 2, kDay, 240));
    p.push_back(BoostItem(13, 2, kWeek, 1150));
    p.push_back(BoostItem(14, 4, kHour, 45));
    p.push_back(BoostItem(15, 4, kDay, 580));
    p.push_back(BoostItem(16, 10, kHour, 110));
    p.push_back(BoostItem(17, 10, kDay, 1400));
    p.push_back(BoostItem(18, 2, kMinutes5, 0));
    p.push_back(BoostItem(19, 20, kHour, 0));
    p.push_back(BoostItem(20, 50, kMinutes5, 0));
    p.push_back(BoostItem(21, 100, kMinutes5, 0));
    p.push_back(BoostItem(22, 1000, kMinutes5, 0));
    p.push_back(BoostItem(23, 2, kWeeks2, 0));
    // Instant cash: that many seconds of the continent's idle income, at full rate.
    p.push_back(InstantCashItem(30, kHour, 20));
    p.push_back(InstantCashItem(31, kHours12, 140));
    p.push_back(InstantCashItem(32, kDay, 240));
    p.push_back(InstantCashItem(33, kWeek, 1150));
    p.push_back(SkillPointItem(40, 1, 0));
    p.push_back(SkillPointItem(41, 1, 1));
    p.push_back(SkillPointItem(42, 1, 2));
    p.push_back(SkillPointItem(43, 3, 0));
    p.push_back(SkillPointItem(44, 3, 1));
    p.push_back(SkillPointItem(45, 3, 2));
    p.push_back(ChestItem(50, 1, 0));
    p.push_back(ChestItem(51, 3, 0));
    p.push_back(ChestItem(52, 1, 1));
    p.push_back(ChestItem(53, 1, 2));
    p.push_back(ChestItem(54, 1, 3));
    return table;
}

DailyRewardEntity MakeDailyRewards() {
    // Two weeks; every seventh day is the big one.
    constexpr std::array items{1, 10, 50, 2, 40, 11, 52, 2, 14, 51, 3, 43, 12, 53};
    DailyRewardEntity table;
    for (int day = 0; day < int(items.size()); ++day) table.Params.push_back({day, items[day], day % 7 == 6});
    return table;
}

namespace {

struct NodeDesign {
    int offset;        // id within the tree
    int parentOffset;  // -1: hangs from nothing
    int effect;
    int maxLevel;
    double firstValue;       // percent at level 1; later levels add the same again
    bool scaledByContinent;  // income nodes grow richer on later continents
    int target;              // ParamY; -2: the tree's own mine number by offset, -3: the tree's own station
    bool major;
};

// One tree per continent, the same shape for each. Ids are continent x 100 + offset.
constexpr std::array<NodeDesign, 21> kTree{{
    {0, -1, 0, 1, 0, false, 0, true},   // root
    {1, 0, 2, 5, 5, true, 0, true},     // all mines
    {2, 1, 1, 5, 10, true, -2, false},  // the continent's mines 0..4
    {3, 2, 1, 5, 10, true, -2, false},     {4, 3, 1, 5, 10, true, -2, false},
    {5, 4, 1, 5, 10, true, -2, false},     {6, 5, 1, 5, 10, true, -2, false},
    {7, 1, 3, 3, 5, false, 0, false},     // rock price
    {8, 7, 4, 3, 5, false, 0, false},     // rock wait
    {9, 1, 5, 3, 5, false, 0, false},     // prestige price
    {10, 0, 6, 3, 10, false, 0, true},    // advert idle cash
    {11, 10, 7, 3, 10, false, 0, false},  // advert boost
    {12, 11, 8, 3, 10, false, 0, false},  // advert boost duration
    {13, 12, 9, 3, 10, false, 0, false},  // advert boost cap
    {14, 0, 10, 3, 10, false, 0, true},   // three manager effects
    {15, 14, 10, 3, 10, false, 1, false},  {16, 15, 10, 3, 10, false, 2, false},
    {17, 14, 11, 3, 10, false, -3, false},  // manager duration for the tree's station
    {18, 17, 12, 3, 10, false, -3, false},  // manager cooldown for the tree's station
    {19, 14, 13, 3, 5, false, 0, false},    // manager price
    {20, 19, -1, 0, 0, false, 0, false},    // a teaser for later research
}};

// The manager effects each tree strengthens (boosts only, so prices never reach zero).
constexpr std::array<std::array<int, 3>, 3> kTreeManagerEffects{{{8, 11, 5}, {9, 12, 4}, {13, 1, 8}}};
constexpr std::array kContinentRichness{1.0, 1.5, 2.0};

}  // namespace

SkillEntity MakeSkills() {
    SkillEntity table;
    for (int path = 0; path < 3; ++path) {
        int mineOffset = 0;
        for (const NodeDesign& n : kTree) {
            SkillEntity::Param r;
            r.SkillID = path * 100 + n.offset;
            r.ParentId = n.parentOffset < 0 ? -1 : path * 100 + n.parentOffset;
            r.EffectId = n.effect;
            r.SkillPathID = path;
            r.MaxLevel = n.maxLevel;
            r.IsMajor = n.major;
            double step = n.firstValue * (n.scaledByContinent ? kContinentRichness[path] : 1.0);
            for (int level = 1; level <= std::max(1, n.maxLevel); ++level) r.ParamX.push_back(step * level);
            // A node's first level costs 1 point; each further level one more every other level.
            for (int level = 0; level < std::max(1, n.maxLevel); ++level)
                r.SkillPoint.push_back(n.maxLevel == 0 ? 0 : 1 + level / 2 + (n.major ? 1 : 0));
            r.MaxSkillPoints = 0;
            for (int level = 0; level < n.maxLevel; ++level) r.MaxSkillPoints += r.SkillPoint[level];
            if (n.effect == 10)
                r.ParamY = kTreeManagerEffects[path][n.target];
            else if (n.target == -2)
                r.ParamY = path * 5 + mineOffset++;
            else if (n.target == -3)
                r.ParamY = path + 1;
            else
                r.ParamY = n.target;
            table.Params.push_back(r);
        }
    }
    return table;
}

namespace {

// By rarity (Common, Rare, Epic, Legendary).
constexpr std::array kCardMaxLevel{10, 12, 15, 20};
constexpr std::array kCardFirstFactor{1.0, 1.5, 2.5, 5.0};
constexpr std::array kCardFactorStep{0.1, 0.15, 0.25, 0.5};
constexpr std::array kCardFirstParts{2.0, 3.0, 5.0, 10.0};
constexpr double kCardPartsGrowth = 1.35;
constexpr std::array kCardFirstSecondary{1.0, 1.0, 1.1, 1.2};
constexpr std::array kCardSecondaryStep{0.0, 0.0, 0.05, 0.1};

int CardRarity(int id) {
    int look = id % 10;
    return look < 4 ? 0 : look < 7 ? 1 : look < 9 ? 2 : 3;
}

}  // namespace

CollectiblesEntity MakeCollectibles() {
    // Ten cards per station: shafts 0-9, warehouse 10-19, elevator 20-29; the
    // last digit picks the look and the rarity, so cards 0, 10 and 20 are the
    // common starting workers.
    constexpr std::array stationOfGroup{1, 2, 3};
    constexpr std::array firstOfRarity{0, 4, 7, 9};
    CollectiblesEntity table;
    for (int id = 0; id < 30; ++id) {
        int rarity = CardRarity(id);
        CollectiblesEntity::Param r;
        r.CollectibleID = id;
        r.CollectibleType = stationOfGroup[id / 10];
        r.RarityID = rarity;
        r.Variant = id % 10 - firstOfRarity[rarity];
        r.MaxLevel = kCardMaxLevel[rarity];
        r.IsActivated = true;
        if (rarity == 2) {
            r.SecondaryEffectId = 2;  // one continent's income
            r.SecondaryEffectTargetId = (id / 10 + r.Variant) % 3;
        } else if (rarity == 3) {
            r.SecondaryEffectId = 3;  // every mine's income
        }
        table.Params.push_back(r);
    }
    return table;
}

CollectibleProductionFactorsEntity MakeCollectibleLevels(const CollectiblesEntity& cards) {
    CollectibleProductionFactorsEntity table;
    for (const auto& card : cards.Params) {
        int rarity = card.RarityID;
        for (int level = 1; level <= card.MaxLevel; ++level) {
            CollectibleProductionFactorsEntity::Param r;
            r.CollectibleID = card.CollectibleID;
            r.CollectibleLevel = level;
            r.ProductionFactor = kCardFirstFactor[rarity] + kCardFactorStep[rarity] * (level - 1);
            r.PartsRequired = static_cast<int>(
                std::lround(kCardFirstParts[rarity] * std::pow(kCardPartsGrowth, level - 1)));
            // The first chest's single part of the Rare elevator card makes it the player's own.
            const bool tutorialCard = card.CollectibleType == 3 && rarity == 1 && card.Variant == 0;
            if (tutorialCard && level == 1) r.PartsRequired = 1;
            r.SecondaryEffectFactor =
                card.SecondaryEffectId == 0
                    ? 1.0
                    : kCardFirstSecondary[rarity] + kCardSecondaryStep[rarity] * (level - 1);
            table.Params.push_back(r);
        }
    }
    return table;
}

CollectiblePartsChestsEntity MakeChests() {
    CollectiblePartsChestsEntity table;
    table.Params = {{0, 15, 5, 60}, {1, 40, 8, 150}, {2, 100, 12, 400}, {3, 250, 14, 1000}};
    return table;
}

CollectiblePartsLootTablesEntity MakeLootTables() {
    CollectiblePartsLootTablesEntity table;
    // ChestID, RarityID, MinAmount, MinRoll, MaxRoll; each chest's rolls cover 0..9999.
    table.Params = {
        {0, 0, 10, 0, 8500},  {0, 1, 0, 8500, 9700},  {0, 2, 0, 9700, 9970},  {0, 3, 0, 9970, 10000},
        {1, 0, 20, 0, 7000},  {1, 1, 5, 7000, 9500},  {1, 2, 0, 9500, 9950},  {1, 3, 0, 9950, 10000},
        {2, 0, 40, 0, 6000},  {2, 1, 20, 6000, 9000}, {2, 2, 5, 9000, 9900},  {2, 3, 0, 9900, 10000},
        {3, 0, 100, 0, 5000}, {3, 1, 80, 5000, 8500}, {3, 2, 15, 8500, 9700}, {3, 3, 3, 9700, 10000},
    };
    return table;
}

ExpeditionEntity MakeExpeditions() {
    // Rewards are items the player keeps and uses from the shop (boosts and instant cash) and
    // chests, which go to the chests; each rarity offers the chests a step above the last.
    ExpeditionEntity table;
    table.Params = {
        {0, 2 * kHour, 4 * kHour, 5, 15, 2, {18, 10, 14, 30, 50}},
        {1, 4 * kHour, 8 * kHour, 15, 40, 3, {10, 11, 14, 16, 30, 31, 51, 52}},
        {2, 8 * kHour, 16 * kHour, 40, 100, 3, {11, 12, 15, 16, 19, 31, 32, 52, 53}},
        {3, 16 * kHour, 24 * kHour, 100, 250, 4, {12, 13, 15, 17, 19, 20, 32, 33, 53, 54}},
    };
    return table;
}

}  // namespace dv::tablegen
