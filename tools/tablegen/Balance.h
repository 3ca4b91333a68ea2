#pragma once

#include <array>

// Every tuning knob of the generated tables, documented in docs/balance.md.
// Production figures are ore (= cash) per second; costs are cash.
namespace dv::balance {

// ---- mine shafts (30 tiers x 800 levels) -------------------------------

inline constexpr int kShaftTiers = 30;
inline constexpr int kShaftLevels = 800;

// Opening price of the first shaft of tiers 1, 5, 6, 10, 11, ... as log10,
// interpolated log-linearly between. The first tier must cost at most the
// starting cash (10); the first shaft after each rock costs a few times the
// rock's price so the rock stays the bigger step.
struct TierAnchor {
    int tier;
    double log10Cost;
};
inline constexpr std::array kShaftOpeningCost{
    TierAnchor{1, 1.0},   TierAnchor{5, 4.5},   TierAnchor{6, 9.0},   TierAnchor{10, 15.0},
    TierAnchor{11, 16.8}, TierAnchor{15, 27.3}, TierAnchor{16, 29.2}, TierAnchor{20, 36.2},
    TierAnchor{21, 37.9}, TierAnchor{25, 52.4}, TierAnchor{26, 53.9}, TierAnchor{30, 66.0}};

// Seconds a fresh shaft needs at level 1 to earn back its opening price;
// grows by kShaftOpeningPaybackGrowth per tier. Sets each tier's level-1 rate.
inline constexpr double kShaftOpeningPayback = 8.0;
inline constexpr double kShaftOpeningPaybackGrowth = 1.35;

// Level L >= 2 costs opening price x kShaftFirstUpgradeShare x kShaftCostGrowth^(L-2).
inline constexpr double kShaftFirstUpgradeShare = 1.0;
inline constexpr double kShaftCostGrowth = 1.088;

// Production grows by kShaftRateGrowth per level and jumps by
// kShaftMilestoneBoost on every big-upgrade level.
inline constexpr double kShaftRateGrowth = 1.06;
inline constexpr double kShaftMilestoneBoost = 2.0;
inline constexpr std::array kShaftMilestones{10,  25,  50,  100, 150, 200, 250, 300, 350,
                                             400, 450, 500, 550, 600, 650, 700, 750, 800};

// Diggers: 1, plus one at each of these levels (at most 10).
inline constexpr std::array kShaftDiggerLevels{10, 25, 50, 100, 200, 300, 400, 500, 650};
// Walking speed (length units per second): 2, plus one at each of these levels.
inline constexpr std::array kShaftWalkLevels{25, 100, 300, 500, 700};
inline constexpr int kShaftStartWalk = 2;
// Seconds a digger digs to fill his load.
inline constexpr double kShaftDigSeconds = 3.0;

// ---- elevator and warehouse (2,400 levels each) ---------------------------

inline constexpr int kStationLevels = 2400;

// Throughput at level 1 (elevator: with kElevatorReferenceShafts shafts),
// per-level growth, and the jump on each big level (every kStationMilestoneStep levels).
inline constexpr double kElevatorFirstRate = 2.0;
inline constexpr double kWarehouseFirstRate = 2.0;
inline constexpr double kStationRateGrowth = 1.0765;
inline constexpr double kStationMilestoneBoost = 2.0;
inline constexpr int kStationMilestoneStep = 50;
inline constexpr std::array kStationEarlyMilestones{10, 25};

// Level 2 price and growth per level.
inline constexpr double kElevatorSecondCost = 12.0;
inline constexpr double kWarehouseSecondCost = 12.0;
inline constexpr double kStationCostGrowth = 1.0963;

// Elevator speed (shafts per second) grows from kElevatorStartSpeed to
// kElevatorEndSpeed over the levels; a full cab loads in kStationLoadSeconds.
inline constexpr double kElevatorStartSpeed = 1.0;
inline constexpr double kElevatorEndSpeed = 12.0;
inline constexpr int kElevatorReferenceShafts = 5;
inline constexpr double kStationLoadSeconds = 2.0;

// Transporters: 1, plus one at each of these levels; walking speed 2 plus one at each of these.
inline constexpr std::array kWarehouseWorkerLevels{25, 100, 250, 450, 700, 1000, 1350, 1700, 2100};
inline constexpr std::array kWarehouseWalkLevels{50, 200, 500, 900, 1400, 2000};
inline constexpr int kWarehouseStartWalk = 2;

// ---- super cash on big levels ----------------------------------------------

inline constexpr double kMilestoneSuperCash = 2.0;   // per big level reached
inline constexpr double kLastLevelSuperCash = 50.0;  // for the last level of a table

// ---- mine factors (mine numbers 0..4) ---------------------------------------

inline constexpr int kMineNumbers = 5;
inline constexpr int kPrestigeSteps = 10;  // rows 0..10 per mine number
// Starting income factor of each mine number and the price of buying it (its continent's cash).
inline constexpr std::array kMineStartFactor{1.0, 3.0, 9.0, 27.0, 81.0};
inline constexpr std::array kMinePurchaseCost{0.0, 5e16, 2e22, 5e28, 1e36};
// Each prestige multiplies the factor, the price grows geometrically from the first step.
inline constexpr double kPrestigeFactorGrowth = 2.0;
inline constexpr double kPrestigeFirstCost = 1e20;  // mine number 0; later mines x kMinePrestigeCostStep
inline constexpr double kPrestigeCostGrowth = 1e4;
inline constexpr double kMinePrestigeCostStep = 1e5;
inline constexpr double kPrestigeSuperCash = 50.0;  // step p pays kPrestigeSuperCash x p

}  // namespace dv::balance
