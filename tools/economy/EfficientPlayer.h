#pragma once

#include <string>
#include <utility>
#include <vector>

#include <map>

#include "data/DataTables.h"
#include "data/SavegameData.h"
#include "model/MineModel.h"

namespace dv::economy {

// A moment of a play-through: when it happened and what the mine earned then.
struct Milestone {
    std::string name;
    double seconds = -1;  // -1: not reached within the horizon
    double incomePerSecond = 0;
};

// Plays one mine in closed form with the game's own production model: an
// efficient player who always buys the upgrade with the best income gain per
// price, hires managers once they pay off and pays the tier rocks. While the
// game is open every station is taken to run at its full rate (a station
// without manager is tapped at once); while it is closed only the idle income
// of a fully managed mine is earned. Sessions: three hours on the first day,
// then two one-hour visits a day.
//
// Research: the only skill points this player can get are those the skill-point
// shop sells for the continent's own cash (daily rewards and super cash are left
// out), and it spends them on its continent's income nodes for this mine when
// that pays best. On Grass the laboratory's price is paid first; on a later
// continent the laboratory is taken as bought on Grass before.
// The longest stretch between two of `times` (in order) within [from, until].
double LongestStretch(const std::vector<double>& times, double from, double until);

class EfficientPlayer {
public:
    // `goals`: prices whose first moment of being earned in total is recorded.
    // `startSeconds`: the moment the mine is bought, on the same session clock.
    EfficientPlayer(const ProductionData& data, const DataTables& tables, int continent, int mineIndex,
                    std::vector<std::pair<std::string, double>> goals, double startSeconds = 0);

    EfficientPlayer(const EfficientPlayer&) = delete;
    EfficientPlayer& operator=(const EfficientPlayer&) = delete;

    // Plays on until the moment given; may be called again with a later one.
    void Play(double untilSeconds);

    const std::vector<Milestone>& Milestones() const { return milestones_; }
    // The longest stretch between two purchases of a shaft, a manager or a rock
    // within [from, until].
    double LongestStretchWithoutNews(double from, double until) const;
    // The moments of those purchases, in order.
    const std::vector<double>& NewsTimes() const { return news_; }
    // Income skill levels bought so far and skill points bought for cash.
    int SkillLevels() const;
    int SkillPointsBought() const { return pointsBought_; }
    // The super cash the levels bought so far gave (big levels pay some); no
    // adverts, daily rewards or expeditions.
    double SuperCashEarned() const { return superCash_; }
    // What the research bought so far multiplies the mine's income by.
    double ResearchFactor() const { return SkillFactor(skillLevels_); }
    int Shafts() const { return static_cast<int>(Record().CorridorLevel.size()); }
    double ActiveIncome() const;

private:
    enum class Kind { ShaftLevel, Elevator, Warehouse, Stations, NewShaft, Rock, Manager, Research, None };
    struct Choice {
        Kind kind = Kind::None;
        int tier = 0;
        double price = 0;
        double gain = 0;
    };

    MineSavegame& Record() { return savegame_.Mines[0]; }
    const MineSavegame& Record() const { return savegame_.Mines[0]; }

    double ShaftRate(const CorridorModel& shaft, int levelOffset) const;
    double ShaftsRate() const;
    double ElevatorRate(int levelOffset, int extraShafts) const;
    double WarehouseRate(int levelOffset) const;

    bool SessionAt(double t, double* sessionEnd, double* nextSession) const;
    bool RockDue() const;
    Choice BestUpgrade();
    double NextManagerPrice() const;
    bool ManagerWorthIt(double sessionEnd, double nextSession) const;
    void HireManager();
    // Income as the idle rate counts it, before the tenth: table rates, no live overhead.
    double ActiveIncomeAtTableRates() const;
    // The steps to the next level of income node `skillId`: first levels of
    // the ancestors not bought yet, then the node's own next level.
    std::vector<int> ResearchSteps(int skillId) const;
    double SkillFactor(const std::map<int, int>& levels) const;
    double SkillPointsPrice(int points) const;
    void ConsiderResearch(double income, Choice* best) const;
    void Apply(const Choice& choice);
    void Earn(double amount);
    void Reached(const std::string& name);
    void News();

    const ProductionData& data_;
    const DataTables& tables_;
    int continent_;
    SavegameData savegame_;
    MineModel mine_;
    std::vector<std::pair<std::string, double>> goals_;

    double t_ = 0;
    double cash_ = 10;
    double earned_ = 0;
    double superCash_ = 0;
    int shaftManagers_ = 0;
    bool elevatorManager_ = false;
    bool warehouseManager_ = false;
    int rocksPaid_ = 0;
    int rocksBroken_ = 0;
    double rockReadyAt_ = -1;
    bool laboratory_ = false;
    int skillPoints_ = 0;
    int pointsBought_ = 0;
    std::map<int, int> skillLevels_;
    std::vector<double> news_;
    std::vector<Milestone> milestones_;
};

}  // namespace dv::economy
