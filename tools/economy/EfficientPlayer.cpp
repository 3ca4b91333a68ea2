/*
 * Simulates a player who spends cash on whatever raises a mine's income most per price, and
 * records when milestones are reached. Play drives it: each pass either earns idle income up to
 * the next session or, within a session, picks a purchase, waits until it can be paid and applies
 * it. BestUpgrade compares the possible purchases by the income of the whole mine, which is that
 * of its slowest stage. Apply changes the savegame and the mine's models together, since the rates
 * are read from the models and the levels are kept in the savegame.
 */
#include "EfficientPlayer.h"

#include <algorithm>
#include <cmath>

#include "data/names/MiscParams.h"
#include "model/ManagerHirePrice.h"
#include "model/StationFormulas.h"

namespace dv::economy {
namespace {

namespace misc = MISC_PARAMS;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
// The live digger cycle adds 0.7 s to each walk leg.
constexpr double kLiveWalkOverhead = 1.4;
// A manager is bought at once when it costs at most this many seconds of income.
constexpr double kManagerConvenienceSeconds = 60;
// A rock is saved for when its price takes at most this long to earn.
constexpr double kRockSavingSeconds = 15 * 60;
// Research is only saved for when its price takes at most this long to earn:
// a multiplier on everything beats every upgrade by gain per price long before
// the player could afford it, and saving that long would stall the mine.
constexpr double kResearchSavingSeconds = 15 * 60;

// The order counts from zero, so it equals the number of shaft managers already hired.
double ShaftManagerPrice(int buyOrder) {
    return CalculateManagerCost(ManagerArea::Corridor, buyOrder, 0);
}

constexpr int kSingleMineSkill = 1, kAllMinesSkill = 2;
// Turns a continent and a mine index into one running number: mine 2 of continent 1 is 1 * 5 + 2 =
// 7.
constexpr int kMinesPerContinent = 5;

}  // namespace

// The stretches before the first and after the last entry count too: times 10 and 40 between 0 and
// 100 give 10, 30 and 60, so the answer is 60. The times must be in ascending order, because the
// loop stops at the first one past the end.
double LongestStretch(const std::vector<double>& times, double from, double until) {
    double longest = 0, last = from;
    for (double t : times) {
        if (t < from) continue;
        if (t > until) break;
        longest = std::max(longest, t - last);
        last = t;
    }
    return std::max(longest, until - last);
}

// Starts with elevator and warehouse at level 1 and no shaft, so the first purchase has to be a
// shaft. The savegame must be built before the mine, which is constructed from it. Past continent
// 0 the laboratory counts as owned and research does not include its price.
EfficientPlayer::EfficientPlayer(const ProductionData& data, const DataTables& tables, int continent,
                                 int mineIndex, std::vector<std::pair<std::string, double>> goals,
                                 double startSeconds)
    : data_(data),
      tables_(tables),
      continent_(continent),
      savegame_([continent, mineIndex] {
          SavegameData s;
          MineSavegame mine;
          mine.ContinentIndex = continent;
          mine.MineIndex = mineIndex;
          mine.ElevatorLevel = 1;
          mine.GroundLevel = 1;
          s.Mines.push_back(mine);
          return s;
      }()),
      mine_(0, savegame_, data),
      goals_(std::move(goals)),
      t_(startSeconds),
      laboratory_(continent > 0) {}

// The rate k levels ahead, where 0 is the present level. For example 2 workers carrying 30 each in
// a turn of 8.6 seconds deliver 60 / (8.6 + 1.4) = 6 a second.
double EfficientPlayer::ShaftRate(const CorridorModel& shaft, int k) const {
    const int workers = shaft.NumberOfWorkersStat().ValueAtNextLevel(k);
    const double capacity = shaft.CapacityStat().ValueAtNextLevel(k);
    const double turn = shaft.Worker().SecondsOneTurnStat().ValueAtNextLevel(k);
    return workers * capacity / (turn + kLiveWalkOverhead);
}

double EfficientPlayer::ShaftsRate() const {
    double sum = 0;
    for (int tier = 1; tier <= Shafts(); ++tier) sum += ShaftRate(*mine_.CorridorModels().at(tier), 0);
    return sum;
}

// The number of shafts served is an input of the elevator's rate, so a new shaft has to be weighed
// with one extra shaft here and not with the present rate.
double EfficientPlayer::ElevatorRate(int k, int extraShafts) const {
    const ElevatorModel& e = mine_.Elevator();
    return ElevatorTransportingPerSecond(Shafts() + extraShafts, e.SpeedStat().ValueAtNextLevel(k),
                                         e.CapacityStat().ValueAtNextLevel(k),
                                         e.LoadingPerSecondStat().ValueAtNextLevel(k));
}

double EfficientPlayer::WarehouseRate(int k) const {
    return mine_.Ground().TransportingPerSecondStat().ValueAtNextLevel(k);
}

// The stages work in a chain, so the slowest sets the income. Without a shaft nothing is dug and
// the minimum is not asked for.
double EfficientPlayer::ActiveIncome() const {
    if (Shafts() == 0) return 0;
    return std::min({ShaftsRate(), ElevatorRate(0, 0), WarehouseRate(0)});
}

// The same minimum as ActiveIncome, but from the model's own calculators instead of ShaftRate with
// its walk overhead. ManagerWorthIt bases its idle rate on it.
double EfficientPlayer::ActiveIncomeAtTableRates() const {
    if (Shafts() == 0) return 0;
    double shafts = 0;
    for (int tier = 1; tier <= Shafts(); ++tier)
        shafts += CalculateCorridorCompleteGainPerSecond(*mine_.CorridorModels().at(tier), 0);
    return std::min({shafts, mine_.ElevatorCalculator().GetPossibleTotalExtration(),
                     mine_.GroundCalculator().GetPossibleTotalExtration()});
}

// The player is present for the first 3 hours of day 0, the first hour of later days, and from
// hour 10 to 11 of each day. Ends are exclusive, so a time equal to a session's end is already
// absence. At hour 5 the next session is at hour 10, at hour 12 it is at hour 24.
bool EfficientPlayer::SessionAt(double t, double* sessionEnd, double* nextSession) const {
    const double day = std::floor(t / kDay);
    const double into = t - day * kDay;
    const double first = day == 0 ? 3 * kHour : kHour;
    if (into < first) {
        *sessionEnd = day * kDay + first;
        return true;
    }
    if (into >= 10 * kHour && into < 11 * kHour) {
        *sessionEnd = day * kDay + 11 * kHour;
        return true;
    }
    *nextSession = into < 10 * kHour ? day * kDay + 10 * kHour : (day + 1) * kDay;
    return false;
}

// The delay table is indexed by the shafts owned, and one rock is needed per five of them: the
// first at 5 shafts, the second at 10. It stays true while a paid rock is still waiting to break,
// so Play checks separately whether one is already paid.
bool EfficientPlayer::RockDue() const {
    const int n = Shafts();
    return n < misc::CORRIDOR_MAX_TIER && misc::MILE_STONE_DELAY_TIME[n] > 0 && rocksBroken_ < n / 5;
}

// Each candidate is judged by the mine's income after it. With shafts at 10, elevator at 8 and
// warehouse at 12, a better shaft gains nothing, while raising the elevator to 9 gains 1.
EfficientPlayer::Choice EfficientPlayer::BestUpgrade() {
    const double shafts = ShaftsRate();
    const double lift = ElevatorRate(0, 0);
    const double store = WarehouseRate(0);
    const double income = Shafts() ? std::min({shafts, lift, store}) : 0;
    Choice best;
    // Candidates without a price or a gain are dropped, which also keeps the division sound. The
    // comparison is strict, so on a tie the one considered first stays.
    auto consider = [&](Kind kind, int tier, double price, double after) {
        const double gain = after - income;
        if (price <= 0 || gain <= 0) return;
        if (best.kind == Kind::None || gain / price > best.gain / best.price)
            best = {kind, tier, price, gain};
    };
    // For a shaft level, that shaft's present rate is swapped for its next one within the sum,
    // then limited by the other two stages.
    for (int tier = 1; tier <= Shafts(); ++tier) {
        const CorridorModel& c = *mine_.CorridorModels().at(tier);
        if (c.IsMaxLevel()) continue;
        consider(Kind::ShaftLevel, tier, c.CorridorUpgradeCostStat().ValueAtNextLevel(1),
                 std::min({shafts - ShaftRate(c, 0) + ShaftRate(c, 1), lift, store}));
    }
    const ElevatorModel& e = mine_.Elevator();
    const GroundModel& g = mine_.Ground();
    if (Shafts() > 0 && !e.IsMaxLevel())
        consider(Kind::Elevator, 0, e.UpgradeCost(), std::min({shafts, ElevatorRate(1, 0), store}));
    if (Shafts() > 0 && !g.IsMaxLevel())
        consider(Kind::Warehouse, 0, g.UpgradeCostStat().ValueAtNextLevel(1),
                 std::min({shafts, lift, WarehouseRate(1)}));
    // The elevator and the warehouse carry alike and often only pay off together.
    if (Shafts() > 0 && !e.IsMaxLevel() && !g.IsMaxLevel())
        consider(Kind::Stations, 0, e.UpgradeCost() + g.UpgradeCostStat().ValueAtNextLevel(1),
                 std::min({shafts, ElevatorRate(1, 0), WarehouseRate(1)}));
    // The game sells the second shaft once the first is above level 1 (or the first mine earns while
    // idle, which needs managers this player hires only after that upgrade).
    const bool onSale = Shafts() != 1 || mine_.CorridorModels().at(1)->Level() > 1;
    if (Shafts() < misc::CORRIDOR_MAX_TIER && !RockDue() && onSale) {
        // The next shaft's model answers at level 1 before it is bought.
        const CorridorModel& next = mine_.GetCorridorModel(Shafts() + 1);
        consider(Kind::NewShaft, Shafts() + 1, next.CorridorUpgradeCostStat().Value(),
                 std::min({shafts + ShaftRate(next, 0), ElevatorRate(0, 1), store}));
    }
    // These choices carry a gain of 0, so in Play their payback time is infinite and a rock that
    // is due goes first. If the shafts alone are slowest, or the stations are at their top level,
    // neither is returned and research may still fill the choice.
    if (best.kind == Kind::None && Shafts() > 0) {
        // Nothing gains alone: raise the slowest stage.
        if (lift <= store && lift <= shafts && !e.IsMaxLevel())
            return {Kind::Elevator, 0, e.UpgradeCost(), 0};
        if (store <= shafts && !g.IsMaxLevel())
            return {Kind::Warehouse, 0, g.UpgradeCostStat().ValueAtNextLevel(1), 0};
    }
    // Research is weighed against the best upgrade, never against raising the
    // slowest stage: its tiny gain on a bottlenecked mine would stall the mine.
    if (Shafts() > 0) ConsiderResearch(income, &best);
    return best;
}

// Goals are compared with everything earned so far and not with the cash in hand, so spending does
// not delay them.
void EfficientPlayer::Earn(double amount) {
    cash_ += amount;
    earned_ += amount;
    for (const auto& [name, price] : goals_)
        if (earned_ >= price) Reached(name);
}

// Keeps the first time only. Earn reports a passed goal again on each call, so without this check
// the list would fill with repeats.
void EfficientPlayer::Reached(const std::string& name) {
    for (const Milestone& m : milestones_)
        if (m.name == name) return;
    milestones_.push_back({name, t_, ActiveIncome()});
}

// The clock never runs backwards, so the entries are in the ascending order that LongestStretch
// relies on.
void EfficientPlayer::News() {
    news_.push_back(t_);
}

double EfficientPlayer::LongestStretchWithoutNews(double from, double until) const {
    return LongestStretch(news_, from, until);
}

int EfficientPlayer::SkillLevels() const {
    int sum = 0;
    for (const auto& [id, level] : skillLevels_) sum += level;
    return sum;
}

// Walks up the parents until there is none or one is already researched, and puts each in front,
// so that parents come before children. If 3 hangs on 2 and 2 on 1, with 1 researched, the steps
// for 3 are 2, 3. The skill itself is included even when it has a level, as it then gains another.
std::vector<int> EfficientPlayer::ResearchSteps(int skillId) const {
    std::vector<int> steps{skillId};
    for (int id = skillId;;) {
        const auto* const* row = tables_.SkillDictionary.Find(id);
        id = row ? (*row)->ParentId : -1;
        if (id < 0 || skillLevels_.count(id)) break;
        steps.insert(steps.begin(), id);
    }
    return steps;
}

// The percentages multiply: 25 and 20 give 1.25 * 1.2 = 1.5. Level 1 reads the first entry of the
// row, and skills with other effects leave the factor unchanged.
double EfficientPlayer::SkillFactor(const std::map<int, int>& levels) const {
    double factor = 1;
    for (const auto& [id, level] : levels) {
        const auto& row = **tables_.SkillDictionary.Find(id);
        if (level >= 1 && (row.EffectId == kAllMinesSkill || row.EffectId == kSingleMineSkill))
            factor *= row.ParamX.at(static_cast<size_t>(level - 1)) / 100 + 1;
    }
    return factor;
}

// Each point costs more than the last by a constant factor, counted from the points bought so far.
// At a starting price of 100, a factor of 1.1 and 2 points bought, the next two cost 121 + 133.1.
double EfficientPlayer::SkillPointsPrice(int points) const {
    double price = 0;
    for (int i = 0; i < points; ++i)
        price += misc::SKILL_POINT_COST_INIT * std::pow(misc::SKILL_POINT_COST_FACTOR, pointsBought_ + i);
    return price;
}

// Weighs each skill that helps this mine, together with the parents it still needs, and replaces
// the given choice if it gains more per price. The points of all those steps are in the price,
// even where a parent adds nothing to the income.
void EfficientPlayer::ConsiderResearch(double income, Choice* best) const {
    const int mineOrder = continent_ * kMinesPerContinent + savegame_.Mines[0].MineIndex;
    for (const auto& row : tables_.SkillEntity.Params) {
        const bool forThisMine =
            row.EffectId == kAllMinesSkill || (row.EffectId == kSingleMineSkill && row.ParamY == mineOrder);
        if (row.SkillPathID != continent_ || !forThisMine) continue;
        const auto it = skillLevels_.find(row.SkillID);
        if (it != skillLevels_.end() && it->second >= row.MaxLevel) continue;
        // Works on a copy, because indexing a map adds missing entries and ResearchSteps takes the
        // mere presence of a skill in skillLevels_ as researched.
        std::map<int, int> after = skillLevels_;
        int points = 0;
        for (int id : ResearchSteps(row.SkillID)) {
            const auto& step = **tables_.SkillDictionary.Find(id);
            points += step.SkillPoint.at(static_cast<size_t>(after[id]));
            ++after[id];
        }
        const double price = (laboratory_ ? 0 : misc::PRICE_UNLOCK_LABORATORY) +
                             SkillPointsPrice(std::max(0, points - skillPoints_));
        // Income grows by the ratio of the factors: from 1.2 to 1.5 at an income of 100 gains 25.
        const double gain = income * (SkillFactor(after) / SkillFactor(skillLevels_) - 1);
        if (price - cash_ > income * kResearchSavingSeconds) continue;
        if (gain > 0 && (best->kind == Kind::None || gain / price > best->gain / best->price))
            *best = {Kind::Research, row.SkillID, price, gain};
    }
}

// Shafts first, then the elevator, then the warehouse; 0 means that all posts are filled.
// HireManager follows the same order and the two must stay in step, or the price paid would belong
// to another post.
double EfficientPlayer::NextManagerPrice() const {
    if (shaftManagers_ < Shafts()) return ShaftManagerPrice(shaftManagers_);
    if (!elevatorManager_) return CalculateManagerCost(ManagerArea::Elevator, 0, 0);
    if (!warehouseManager_) return CalculateManagerCost(ManagerArea::Ground, 0, 0);
    return 0;
}

bool EfficientPlayer::ManagerWorthIt(double sessionEnd, double nextSession) const {
    // At an income of 10 a second, a manager costing up to 600 is bought at once.
    const double price = NextManagerPrice();
    if (price <= 0) return false;
    // Worth it for the comfort of not tapping...
    if (price <= kManagerConvenienceSeconds * ActiveIncome()) return true;
    // ...or for the idle income that the remaining managers complete over the coming absence.
    double remaining = 0;
    for (int order = shaftManagers_; order < Shafts(); ++order) remaining += ShaftManagerPrice(order);
    if (!elevatorManager_) remaining += CalculateManagerCost(ManagerArea::Elevator, 0, 0);
    if (!warehouseManager_) remaining += CalculateManagerCost(ManagerArea::Ground, 0, 0);
    const double idleRate = misc::IDLE_CASH_GAIN_FACTOR * ActiveIncomeAtTableRates();
    return idleRate * (nextSession - sessionEnd) >= remaining;
}

// The price has to be taken before anything else, since NextManagerPrice works from the counters
// and flags that the hire changes below.
void EfficientPlayer::HireManager() {
    cash_ -= NextManagerPrice();
    MineSavegame& r = Record();
    if (shaftManagers_ < Shafts()) {
        // Tiers count from 1 but managers from 0, so manager 0 works in tier 1.
        const int tier = shaftManagers_ + 1;
        r.CorridorManagerDictionary.Set(shaftManagers_, ManagerSavegame{0, "", shaftManagers_, 0});
        r.SetCorridorSavegame(tier, shaftManagers_);
        mine_.GetCorridorModel(tier).SetManagerActive(true);
        if (shaftManagers_ == 0) Reached("first shaft manager");
        ++shaftManagers_;
    } else if (!elevatorManager_) {
        r.ElevatorManagerDictionary.Set(0, ManagerSavegame{});
        r.ElevatorCurrentManager = 0;
        mine_.Elevator().SetManagerActive(true);
        elevatorManager_ = true;
    } else {
        r.GroundManagerDictionary.Set(0, ManagerSavegame{});
        r.GroundCurrentManager = 0;
        mine_.Ground().SetManagerActive(true);
        warehouseManager_ = true;
    }
    mine_.UpdateIdleCash();
    News();
}

// Carries out a choice in no game time, paying its price up front. New levels go to the savegame
// and to the model in the same line, because rates come from the model and a missed update would
// leave the player deciding on old figures.
void EfficientPlayer::Apply(const Choice& c) {
    cash_ -= c.price;
    MineSavegame& r = Record();
    switch (c.kind) {
        case Kind::ShaftLevel:
            mine_.GetCorridorModel(c.tier).SetLevel(++r.CorridorLevel[c.tier - 1]);
            superCash_ += data_.Corridor.SuperCashGain(c.tier, r.CorridorLevel[c.tier - 1]);
            break;
        // Raises the warehouse here and falls through for the elevator; the price of this choice
        // already covers both.
        case Kind::Stations:
            mine_.Ground().SetLevel(++r.GroundLevel);
            superCash_ += data_.Warehouse.SuperCashGain(r.GroundLevel);
            [[fallthrough]];
        case Kind::Elevator:
            mine_.Elevator().SetLevel(++r.ElevatorLevel);
            superCash_ += data_.Elevator.SuperCashGain(r.ElevatorLevel);
            break;
        case Kind::Warehouse:
            mine_.Ground().SetLevel(++r.GroundLevel);
            superCash_ += data_.Warehouse.SuperCashGain(r.GroundLevel);
            break;
        case Kind::NewShaft:
            r.CorridorLevel.push_back(1);
            mine_.GetCorridorModel(c.tier).SetLevel(1);
            News();
            if (Shafts() == 5) Reached("5 shafts");
            if (Shafts() == 10) Reached("10 shafts");
            break;
        case Kind::Rock:
            ++rocksPaid_;
            // The table gives hours while the clock runs in seconds. Paying only starts the wait;
            // Play counts the rock as broken later.
            rockReadyAt_ = t_ + misc::MILE_STONE_DELAY_TIME[Shafts()] * kHour;
            News();
            Reached("rock " + std::to_string(rocksPaid_) + " paid");
            break;
        // For research the tier field carries the skill's id.
        case Kind::Research: {
            laboratory_ = true;
            for (int id : ResearchSteps(c.tier)) {
                const auto& step = **tables_.SkillDictionary.Find(id);
                const int cost = step.SkillPoint.at(static_cast<size_t>(skillLevels_[id]));
                // Buys just the missing points: with a cost of 5 and 2 in hand it buys 3 and ends
                // at 0; with 7 in hand it buys none and keeps 2.
                const int buy = std::max(0, cost - skillPoints_);
                pointsBought_ += buy;
                skillPoints_ += buy - cost;
                ++skillLevels_[id];
            }
            mine_.GetStatsIncreaseModel().MineSkillIncreaseFactor = SkillFactor(skillLevels_);
            break;
        }
        // Leaves early because HireManager refreshes the idle cash itself.
        case Kind::Manager:
            cash_ += c.price;  // paid by the hire itself
            HireManager();
            return;
        case Kind::None:
            break;
    }
    mine_.UpdateIdleCash();
}

// Each pass moves the clock or applies a purchase, and several purchases can fall on the same
// moment. The choice is made anew on each pass, so saving for one thing does not bind the player
// to it.
void EfficientPlayer::Play(double horizon) {
    while (t_ < horizon) {
        double sessionEnd = 0, nextSession = 0;
        if (!SessionAt(t_, &sessionEnd, &nextSession)) {
            const double until = std::min(nextSession, horizon);
            Earn(mine_.UpdateIdleCash() * (until - t_));
            t_ = until;
            continue;
        }
        const double stop = std::min(sessionEnd, horizon);
        // A rock breaks at the first pass within a session after its wait, so one that is ready
        // during an absence is noticed on return. The value -1 means that none is waiting.
        if (rockReadyAt_ >= 0 && t_ >= rockReadyAt_) {
            ++rocksBroken_;
            rockReadyAt_ = -1;
        }
        Choice choice = BestUpgrade();
        const double income = ActiveIncome();
        // A manager worth hiring goes before upgrades and rocks.
        if (ManagerWorthIt(sessionEnd, nextSession)) {
            choice = {Kind::Manager, 0, NextManagerPrice(), 0};
        } else if (RockDue() && rocksPaid_ == rocksBroken_ && income > 0) {
            // Compares seconds of saving. A rock of 10000 with 4000 in hand at 10 a second takes
            // 600 seconds, below the limit of 900, so it is chosen whatever the best upgrade pays
            // back.
            const double rock = misc::MILESTONE_BREAK_COST[Shafts()];
            const double saving = std::max(0.0, rock - cash_) / income;
            // Save for the rock once that is quicker than earning back the best upgrade.
            if (choice.kind == Kind::None || saving < choice.price / choice.gain ||
                saving < kRockSavingSeconds)
                choice = {Kind::Rock, 0, rock, 0};
        }
        // Nothing to buy, or no income to save with, so time jumps to the breaking of the rock if
        // that falls within the session, otherwise to its end.
        if (choice.kind == Kind::None || (income <= 0 && cash_ < choice.price)) {
            t_ = rockReadyAt_ > t_ ? std::min(rockReadyAt_, stop) : stop;
            continue;
        }
        if (cash_ < choice.price) {
            double step = std::min((choice.price - cash_) / income, stop - t_);
            // Saving pauses when the rock is ready, because a new shaft may then be the better
            // purchase.
            if (rockReadyAt_ > t_) step = std::min(step, rockReadyAt_ - t_);
            // The clock moves before the earning, so a goal reached in this step is stamped with
            // the step's end. For a price of 1000 with 400 in hand at 20 a second the step is 30
            // seconds.
            t_ += step;
            Earn(income * step);
            // Still short when the session, the horizon or the rock cut the step; the next pass
            // then decides again.
            if (cash_ < choice.price) continue;
        }
        Apply(choice);
    }
}

}  // namespace dv::economy
