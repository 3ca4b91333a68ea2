/*
 * Plays one mine for 30 simulated days with a greedy buyer and prints when he reaches each
 * landmark. Every pass of the main loop looks at the mine afresh, then either buys one thing or
 * moves the clock to the next moment that matters: enough cash, the end of a session, a rock
 * opening or the next visit. Candidate purchases are judged by asking the mine for its income as
 * if they were already made. Cash pays for things, while total earnings decide the price goals.
 */
#include "Estimate.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "StationTables.h"

namespace dv::tablegen {

namespace {

constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;
constexpr double kHorizon = 30 * kDay;
// The live digger cycle adds 0.7 s to each walk leg.
constexpr double kLiveWalkOverhead = 1.4;
constexpr double kIdleShare = 0.1;
constexpr double kRockSavingLimit = 15 * 60.0;

// Rock prices and waits after shafts 5, 10, ..., 25 (fixed by the game).
constexpr std::array kRockCost{2.4e8, 1.53e16, 3.68e28, 1.76e37, 1.47e53};
constexpr std::array kRockHours{1.0, 6.0, 24.0, 72.0, 120.0};

// Shaft, elevator and warehouse manager prices (first hires; shafts then x4.5).
double ShaftManagerPrice(int order) {
    // The order counts from 0, and the formula joins the list at its last entry: order 4 costs
    // 3200, order 5 costs 3200 x 4.5 = 14400.
    constexpr std::array first{50.0, 200.0, 400.0, 800.0, 3200.0};
    return order < 5 ? first[order] : 3200.0 * std::pow(4.5, order - 4);
}

// Play sessions: the first day three hours, then two one-hour visits a day.
bool Active(double t, double* windowEnd, double* nextStart) {
    // Fills only one output: windowEnd when playing, nextStart when away. On day 0, hour 2 gives
    // windowEnd at hour 3, hour 5 gives nextStart at hour 10, and hour 12 gives the start of day
    // 1.
    double day = std::floor(t / kDay);
    double into = t - day * kDay;
    double firstLength = day == 0 ? 3 * kHour : kHour;
    if (into < firstLength) {
        *windowEnd = day * kDay + firstLength;
        return true;
    }
    // The second visit, the same on every day including the first.
    if (into >= 10 * kHour && into < 11 * kHour) {
        *windowEnd = day * kDay + 11 * kHour;
        return true;
    }
    *nextStart = into < 10 * kHour ? day * kDay + 10 * kHour : (day + 1) * kDay;
    return false;
}

// The mine's current levels on top of the tables, which are held by reference and must outlive it.
// Tiers and levels count from 1.
struct Mine {
    const DataTables& t;
    double factor;
    std::vector<int> shafts;  // levels, index = tier - 1
    int elevator = 1;
    int warehouse = 1;

    double Shaft(int tier, int level, bool live) const {
        const auto& r = *t.CorridorEntityParams.At(tier).At(level);
        double rate = ShaftRate(r);
        if (!live) return rate;
        // Seconds per round, recovered from the table rate, so that the walking overhead can be
        // added. A total load of 10 at 2/s takes 5 s; with 1.4 s more it yields 10 / 6.4 = 1.56/s.
        double turn = r.NumberOfWorkers * r.CapacityPerWorker / rate;
        return r.NumberOfWorkers * r.CapacityPerWorker / (turn + kLiveWalkOverhead);
    }
    // Income now, or after a purchase that is only tried out: the arguments replace one shaft's
    // level, a station's level (0 keeps the current one) or add a level-1 shaft. Nothing in the
    // mine changes.
    double Income(bool live, int shaftIndex = -1, int shaftLevel = 0, int elevatorLevel = 0,
                  int warehouseLevel = 0, bool extraShaft = false) const {
        double sum = 0;
        for (std::size_t i = 0; i < shafts.size(); ++i) {
            int level = int(i) == shaftIndex ? shaftLevel : shafts[i];
            sum += Shaft(int(i) + 1, level, live);
        }
        int n = int(shafts.size());
        if (extraShaft) {
            sum += Shaft(n + 1, 1, live);
            // The elevator rate below depends on the shaft count, so a tried-out shaft must count
            // there too.
            ++n;
        }
        if (n == 0) return 0;
        double e = ElevatorRate(*t.ElevatorParams.At(elevatorLevel ? elevatorLevel : elevator), n);
        double g = WarehouseRate(*t.WarehouseParams.At(warehouseLevel ? warehouseLevel : warehouse));
        // The slowest of the three stages limits the mine. With shafts at 10, elevator at 8 and
        // warehouse at 12, only a better elevator raises income.
        return factor * std::min({sum, e, g});
    }
};

// Negative times mark events that never happened. Hours run up to two days, so 36 hours prints as
// 36.00 h.
std::string Duration(double s) {
    if (s < 0) return "not reached";
    if (s < kHour) return fmt::format("{:.1f} min", s / 60);
    if (s < 2 * kDay) return fmt::format("{:.2f} h", s / kHour);
    return fmt::format("{:.2f} d", s / kDay);
}

}  // namespace

void PrintEstimate(const DataTables& tables, double mineFactor, std::ostream& out) {
    Mine mine{tables, mineFactor, {}, 1, 1};
    double t = 0, cash = 10, earned = 0;
    int managersBought = 0;  // shaft managers; the elevator and warehouse get theirs at 100 each
    bool elevatorManager = false, warehouseManager = false;
    int rocksBroken = 0;
    // Moment the paid rock opens; -1 while no rock is being waited for.
    double rockReadyAt = -1;
    double firstManager = -1, fiveShafts = -1, longestWait = 0, lastBuy = 0;
    // Payment times, where -1 also tells the loop that the rock is still unpaid.
    std::array<double, 5> rockPaid{-1, -1, -1, -1, -1};
    const std::array<std::pair<const char*, double>, 3> goals{
        {{"laboratory price (2.3e18) earned", 2.3e18},
         {"Sand continent price (2.45e36) earned", 2.45e36},
         {"mine number 1 price earned", tables.MineFactorsEntityParams.At(1).At(0)->Cost}}};
    std::array<double, 3> goalTime{-1, -1, -1};

    // Goals compare against everything earned so far, so spending cash never delays them.
    auto earn = [&](double amount) {
        cash += amount;
        earned += amount;
        for (std::size_t i = 0; i < goals.size(); ++i)
            if (goalTime[i] < 0 && earned >= goals[i].second) goalTime[i] = t;
    };
    auto bought = [&] {
        if (t - lastBuy > longestWait) longestWait = t - lastBuy;
        lastBuy = t;
    };

    while (t < kHorizon) {
        double windowEnd = 0, nextStart = 0;
        // Counts the stations too, because idle income needs all of them staffed.
        bool managed = managersBought >= int(mine.shafts.size()) && elevatorManager && warehouseManager &&
                       !mine.shafts.empty();
        if (!Active(t, &windowEnd, &nextStart)) {
            // Away: idle income only when every station has a manager.
            if (managed) earn(kIdleShare * mine.Income(false) * (nextStart - t));
            t = nextStart;
            lastBuy = std::max(lastBuy, t);  // time away does not count as a wait
            continue;
        }
        // Done before any buying, so a new shaft behind the rock is open for purchase in this same
        // pass.
        if (rockReadyAt >= 0 && t >= rockReadyAt) {
            ++rocksBroken;
            rockReadyAt = -1;
        }
        double income = mine.Income(true);
        // Managers first: they are cheap and keep the mine running.
        double managerPrice = -1;
        // Shaft managers take precedence; the two stations are offered only once every existing
        // shaft has one.
        if (managersBought < int(mine.shafts.size()))
            managerPrice = ShaftManagerPrice(managersBought);
        else if (!elevatorManager || !warehouseManager)
            managerPrice = 100;
        // The first manager at once; later ones once they cost at most a minute of income.
        if (managerPrice > 0 && managersBought > 0 && managerPrice > 60 * income) managerPrice = -1;
        if (managerPrice > 0 && cash >= managerPrice) {
            cash -= managerPrice;
            if (managersBought < int(mine.shafts.size())) {
                if (managersBought == 0) firstManager = t;
                ++managersBought;
            } else if (!elevatorManager) {
                elevatorManager = true;
            } else {
                warehouseManager = true;
            }
            bought();
            continue;
        }

        // The best purchase by added income per cash.
        double bestCost = -1, bestGain = 0;
        int kind = -1, index = 0;  // 0 shaft level, 1 elevator, 2 warehouse, 3 new shaft, 5 both stations
        // Keeps the candidate with the most added income per cash: 5/s for 100 (0.05) beats 1/s
        // for 30 (0.033). A level that leaves the bottleneck in place gains nothing and is
        // dropped. On a tie the earlier candidate stays.
        auto consider = [&](int k, int i, double cost, double after) {
            double gain = after - income;
            if (cost <= 0 || gain <= 0) return;
            if (bestCost < 0 || gain / cost > bestGain / bestCost) {
                bestCost = cost;
                bestGain = gain;
                kind = k;
                index = i;
            }
        };
        for (std::size_t i = 0; i < mine.shafts.size(); ++i) {
            int level = mine.shafts[i];
            // The top level has no next row to price.
            if (level >= 800) continue;
            consider(0, int(i), tables.CorridorEntityParams.At(int(i) + 1).At(level + 1)->Cost,
                     mine.Income(true, int(i), level + 1));
        }
        if (mine.elevator < 2400)
            consider(1, 0, tables.ElevatorParams.At(mine.elevator + 1)->Cost,
                     mine.Income(true, -1, 0, mine.elevator + 1));
        if (mine.warehouse < 2400)
            consider(2, 0, tables.WarehouseParams.At(mine.warehouse + 1)->Cost,
                     mine.Income(true, -1, 0, 0, mine.warehouse + 1));
        // Stations that carry exactly the same amount only pay off when upgraded together.
        if (mine.elevator < 2400 && mine.warehouse < 2400)
            consider(5, 0,
                     tables.ElevatorParams.At(mine.elevator + 1)->Cost +
                         tables.WarehouseParams.At(mine.warehouse + 1)->Cost,
                     mine.Income(true, -1, 0, mine.elevator + 1, mine.warehouse + 1));
        int n = int(mine.shafts.size());
        // Every fifth shaft is followed by a rock: with 10 shafts, n / 5 = 2 rocks must be broken
        // before the eleventh can be bought. Paying is not enough; the wait must be over as well.
        bool rockDue = n > 0 && n % 5 == 0 && n < 30 && rocksBroken < n / 5;
        if (!rockDue && n < 30)
            consider(3, 0, tables.CorridorEntityParams.At(n + 1).At(1)->Cost,
                     mine.Income(true, -1, 0, 0, 0, true));

        // Save for the rock when that is quicker than earning back the best upgrade...
        if (rockDue && rockPaid[n / 5 - 1] < 0 && income > 0) {
            double rock = kRockCost[n / 5 - 1];
            // Seconds of income still missing, 0 when the cash is there. It is compared with
            // bestCost / bestGain, the seconds the best upgrade takes to earn itself back.
            double saving = std::max(0.0, rock - cash) / income;
            // (the wait after paying runs while he keeps upgrading), or when a few minutes of
            // income pay for it: the next tier is worth more than any level.
            if (bestCost < 0 || saving < bestCost / bestGain || saving < kRockSavingLimit) {
                if (cash >= rock) {
                    cash -= rock;
                    rockPaid[n / 5 - 1] = t;
                    rockReadyAt = t + kRockHours[n / 5 - 1] * kHour;
                    bought();
                    continue;
                }
                // Makes the rock the savings target in place of the upgrade, so cash is not spent
                // on levels meanwhile.
                bestCost = rock;
                kind = 4;
            }
        }
        if (kind < 0) {
            t = windowEnd;
            continue;
        }
        // Waits for whichever is cheaper. An affordable manager was already bought above, so one
        // still priced here costs more than the cash in hand.
        double target = managerPrice > 0 ? std::min(managerPrice, bestCost) : bestCost;
        // Without income waiting cannot help, and the division below would be by zero.
        if (cash < target && income <= 0) {
            t = windowEnd;
            continue;
        }
        if (cash < target) {
            double wait = (target - cash) / income;
            // Stops early at the end of the session or when a rock opens, since either can change
            // the best choice. The next pass then decides again.
            double step = std::min(wait, windowEnd - t);
            if (rockReadyAt > t) step = std::min(step, rockReadyAt - t);
            // The clock moves before the cash is credited, so a goal reached here is stamped with
            // the end of the step.
            t += step;
            earn(income * step);
            if (cash < target) continue;
            if (target != bestCost) continue;  // a manager came first
        }
        // Here the cash covers bestCost; each case only raises levels, and the price is taken once
        // after the switch.
        switch (kind) {
            case 0:
                ++mine.shafts[index];
                break;
            case 1:
                ++mine.elevator;
                break;
            case 2:
                ++mine.warehouse;
                break;
            case 5:
                ++mine.elevator;
                ++mine.warehouse;
                break;
            case 3:
                mine.shafts.push_back(1);
                if (mine.shafts.size() == 5 && fiveShafts < 0) fiveShafts = t;
                break;
            default:
                // Leaves the whole pass, skipping the payment below. The rock's price is deducted
                // where it is paid, in the next pass that finds enough cash.
                continue;  // saving for the rock: decided again next round
        }
        cash -= bestCost;
        bought();
    }

    out << fmt::format("mine factor {}:\n", mineFactor);
    out << fmt::format("  first shaft manager      {}\n", Duration(firstManager));
    out << fmt::format("  five shafts              {}\n", Duration(fiveShafts));
    for (std::size_t i = 0; i < rockPaid.size(); ++i)
        out << fmt::format("  rock {} paid              {}\n", i + 1, Duration(rockPaid[i]));
    for (std::size_t i = 0; i < goals.size(); ++i)
        out << fmt::format("  {:<40} {}\n", goals[i].first, Duration(goalTime[i]));
    out << fmt::format("  longest wait between purchases while playing: {}\n", Duration(longestWait));
    // The closing income is the plain table rate, without the live walking overhead used during
    // play.
    out << fmt::format("  after 30 days: {} shafts, elevator {}, warehouse {}, income {:.3g}/s\n",
                       mine.shafts.size(), mine.elevator, mine.warehouse, mine.Income(false));
}

}  // namespace dv::tablegen
