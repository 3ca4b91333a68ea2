/*
 * Computes the shaft, elevator, warehouse and mine-factor rows from the constants in Balance.h.
 * The three station builders work backwards: they take an aimed income rate for a level, work out
 * how long one working cycle lasts at that level's speed, and set the load that gives this rate.
 * Speeds and worker counts can therefore change without moving the income curve. Milestone levels
 * multiply the rate, set BigUpdate and pay super cash, so the helpers that count milestones and
 * those that flag them must agree.
 */
#include "StationTables.h"

#include <algorithm>
#include <cmath>

#include "Balance.h"

namespace dv::tablegen {

namespace b = dv::balance;

namespace {

// Counts the entries at or below the level. The list need not be sorted, but a repeated entry
// counts twice. With entries 10, 50 and 100, level 50 gives 2.
template <class Levels>
int CountReached(const Levels& levels, int level) {
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [&](int l) { return l <= level; }));
}

bool IsShaftMilestone(int level) {
    return std::find(b::kShaftMilestones.begin(), b::kShaftMilestones.end(), level) !=
           b::kShaftMilestones.end();
}

bool IsStationMilestone(int level) {
    if (std::find(b::kStationEarlyMilestones.begin(), b::kStationEarlyMilestones.end(), level) !=
        b::kStationEarlyMilestones.end())
        return true;
    return level % b::kStationMilestoneStep == 0 || level == b::kStationLevels;
}

int StationMilestonesReached(int level) {
    // The division counts the multiples of the step passed so far: with a step of 50, level 120
    // adds 2. An early milestone that is also a multiple of the step would count twice here and
    // boost the rate twice.
    int n = CountReached(b::kStationEarlyMilestones, level) + level / b::kStationMilestoneStep;
    // The last level is big whether or not the step divides it.
    if (level == b::kStationLevels && b::kStationLevels % b::kStationMilestoneStep != 0) ++n;
    return n;
}

// The last level pays a fixed amount instead of the rising one. Elsewhere level 50 pays 1.5 times
// the base, rounded.
double MilestoneSuperCash(int level, int lastLevel) {
    if (level == lastLevel) return b::kLastLevelSuperCash;
    // Later big levels pay a little more, in whole coins.
    return std::round(b::kMilestoneSuperCash * (1.0 + level / 100.0));
}

// Interpolates linearly between the points on the log scale, so cost grows by a constant ratio per
// tier within a segment. Between tier 1 at 1.0 and tier 3 at 5.0, tier 2 gets 3.0, a cost of 1000.
// Points must be in ascending tier order; tiers past the last point keep its cost.
double Log10OpeningCost(int tier) {
    const auto& a = b::kShaftOpeningCost;
    for (std::size_t i = 1; i < a.size(); ++i) {
        if (tier <= a[i].tier) {
            double f = double(tier - a[i - 1].tier) / double(a[i].tier - a[i - 1].tier);
            return a[i - 1].log10Cost + f * (a[i].log10Cost - a[i - 1].log10Cost);
        }
    }
    return a.back().log10Cost;
}

// The shaft's length grows from 2 to nearly 10 over the levels, as the mine scene draws it.
double ShaftLength(int level) {
    return 2.0 + 8.0 * (level - 1) / 800.0;
}

}  // namespace

CorridorEntity MakeCorridor() {
    CorridorEntity table;
    table.Params.reserve(b::kShaftTiers * b::kShaftLevels);
    for (int tier = 1; tier <= b::kShaftTiers; ++tier) {
        double opening = std::pow(10.0, Log10OpeningCost(tier));
        double payback = b::kShaftOpeningPayback * std::pow(b::kShaftOpeningPaybackGrowth, tier - 1);
        // Level 1 earns back the opening cost in the payback time: a cost of 1000 and a payback of
        // 50 seconds give 20 per second.
        double firstRate = opening / payback;
        for (int level = 1; level <= b::kShaftLevels; ++level) {
            CorridorEntity::Param r;
            r.Tier = tier;
            r.Level = level;
            // Level 2 costs the set share of the opening cost, because its exponent is 0; growth
            // starts at level 3.
            r.Cost = level == 1
                         ? opening
                         : opening * b::kShaftFirstUpgradeShare * std::pow(b::kShaftCostGrowth, level - 2);
            r.NumberOfWorkers = 1 + CountReached(b::kShaftDiggerLevels, level);
            r.WorkerWalkingSpeedPerSecond = b::kShaftStartWalk + CountReached(b::kShaftWalkLevels, level);
            double rate = firstRate * std::pow(b::kShaftRateGrowth, level - 1) *
                          std::pow(b::kShaftMilestoneBoost, CountReached(b::kShaftMilestones, level));
            // Pick the load so that the digger cycle yields exactly the aimed rate.
            double turn = 2.0 * ShaftLength(level) / r.WorkerWalkingSpeedPerSecond + b::kShaftDigSeconds;
            // With a turn of 6 seconds, a rate of 10 and two diggers, each carries 30.
            r.CapacityPerWorker = rate * turn / r.NumberOfWorkers;
            // Fills the load in exactly the dig time assumed in the turn above.
            r.GainPerSecondPerWorker = r.CapacityPerWorker / b::kShaftDigSeconds;
            r.BigUpdate = IsShaftMilestone(level);
            r.SuperCashReward = r.BigUpdate ? MilestoneSuperCash(level, b::kShaftLevels) : 0.0;
            table.Params.push_back(r);
        }
    }
    return table;
}

namespace {

double StationRate(double first, int level) {
    return first * std::pow(b::kStationRateGrowth, level - 1) *
           std::pow(b::kStationMilestoneBoost, StationMilestonesReached(level));
}

// Level 2 costs exactly the second cost, and level 1 gets that divided by the growth.
double StationCost(double second, int level) {
    // Level 1 is never charged, but it still enters the price sums.
    return second * std::pow(b::kStationCostGrowth, level - 2);
}

}  // namespace

ElevatorEntity MakeElevator() {
    ElevatorEntity table;
    table.Params.reserve(b::kStationLevels);
    for (int level = 1; level <= b::kStationLevels; ++level) {
        ElevatorEntity::Param r;
        r.Level = level;
        r.Cost = StationCost(b::kElevatorSecondCost, level);
        double f = double(level - 1) / double(b::kStationLevels - 1);
        r.Speed = b::kElevatorStartSpeed + (b::kElevatorEndSpeed - b::kElevatorStartSpeed) * f;
        double rate = StationRate(b::kElevatorFirstRate, level);
        // The trip is timed for a reference number of shafts, not the player's own. With 4 shafts,
        // speed 2 and 1 second per load, it lasts 5 + 2 = 7 seconds, so a rate of 10 needs a
        // capacity of 70.
        r.Capacity =
            rate * (2.0 * (b::kElevatorReferenceShafts + 1) / r.Speed + 2.0 * b::kStationLoadSeconds);
        r.LoadingPerSecond = r.Capacity / b::kStationLoadSeconds;
        r.BigUpdate = IsStationMilestone(level);
        r.SuperCashReward = r.BigUpdate ? MilestoneSuperCash(level, b::kStationLevels) : 0.0;
        table.Params.push_back(r);
    }
    return table;
}

WarehouseEntity MakeWarehouse() {
    WarehouseEntity table;
    table.Params.reserve(b::kStationLevels);
    for (int level = 1; level <= b::kStationLevels; ++level) {
        WarehouseEntity::Param r;
        r.Level = level;
        r.Cost = StationCost(b::kWarehouseSecondCost, level);
        r.NumberOfWorkers = 1 + CountReached(b::kWarehouseWorkerLevels, level);
        r.WorkerWalkingSpeedPerSecond = b::kWarehouseStartWalk + CountReached(b::kWarehouseWalkLevels, level);
        double rate = StationRate(b::kWarehouseFirstRate, level);
        // The walk covers a distance of 10 each way, so speed 2 takes 10 seconds.
        double walk = 2.0 * 10.0 / r.WorkerWalkingSpeedPerSecond;
        r.CapacityPerWorker = rate * (walk + 2.0 * b::kStationLoadSeconds) / r.NumberOfWorkers;
        r.LoadingPerSecond = r.CapacityPerWorker / b::kStationLoadSeconds;
        r.BigUpdate = IsStationMilestone(level);
        r.SuperCashReward = r.BigUpdate ? MilestoneSuperCash(level, b::kStationLevels) : 0.0;
        table.Params.push_back(r);
    }
    return table;
}

MineFactorsEntity MakeMineFactors() {
    MineFactorsEntity table;
    for (int mine = 0; mine < b::kMineNumbers; ++mine) {
        double firstPrestige = b::kPrestigeFirstCost * std::pow(b::kMinePrestigeCostStep, mine);
        // The bound is inclusive: row 0 is the mine before any prestige, so each mine has one row
        // more than there are steps.
        for (int p = 0; p <= b::kPrestigeSteps; ++p) {
            MineFactorsEntity::Param r;
            r.PrestigeCount = p;
            r.MineNumber = mine;
            r.Factor = b::kMineStartFactor[mine] * std::pow(b::kPrestigeFactorGrowth, p);
            // Row 0 holds the price of the mine itself; row 1 costs firstPrestige and later rows
            // grow from there.
            r.Cost =
                p == 0 ? b::kMinePurchaseCost[mine] : firstPrestige * std::pow(b::kPrestigeCostGrowth, p - 1);
            r.SuperCashGained = p == 0 ? 0.0 : b::kPrestigeSuperCash * p;
            table.Params.push_back(r);
        }
    }
    return table;
}

}  // namespace dv::tablegen
