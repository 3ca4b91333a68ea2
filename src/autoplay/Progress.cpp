/*
 * Takes a snapshot of the player's standing and turns it into log text. Read draws on DataManager
 * for the cash figures and the current mine, on the saved record for levels and rock state, and on
 * the model for income and managers, so record and model have to belong to the same mine. LogLine
 * and Summary work from the stored fields alone.
 */
#include "autoplay/Progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "autoplay/Duration.h"
#include "autoplay/MineRates.h"
#include "data/DataManager.h"
#include "data/MineSavegame.h"
#include "mine/rocks/TierRockTimeline.h"
#include "model/MineModel.h"

namespace dv {
namespace {

std::string Amount(double value) {
    // Four significant digits keep large sums short: 1234567 prints as 1.235e+06.
    return fmt::format("{:.4g}", value);
}

}  // namespace

Progress Progress::Read(MineModel& mine, const MineSavegame& record, double playSeconds) {
    const DataManager& data = DataManager::Instance();
    Progress p;
    p.playSeconds = playSeconds;
    p.mine = data.SavegameData().CurrentMine;
    p.cash = data.Cash();
    p.earned = data.CashNetWorth();
    p.superCash = data.SuperCash();
    // Level 0 marks a shaft not bought, so saved levels 5, 3, 0 give two shafts.
    for (int level : record.CorridorLevel)
        if (level > 0) p.shaftLevels.push_back(level);
    p.shafts = static_cast<int>(p.shaftLevels.size());
    p.elevatorLevel = record.ElevatorLevel;
    p.warehouseLevel = record.GroundLevel;
    p.income = p.shafts > 0 ? MineRates::Of(mine, p.shafts).Income() : 0;
    for (int tier = 1; tier <= p.shafts; ++tier)
        if (mine.GetCorridorModel(tier).IsManagerActive()) ++p.managers;
    if (mine.Elevator().IsManagerActive()) ++p.managers;
    if (mine.Ground().IsManagerActive()) ++p.managers;
    // Stops short of the deepest bought shaft: with 3 shafts only tiers 1 and 2 are tested, so a
    // rock beneath the third is left out.
    for (int below = 1; below < p.shafts; ++below)
        if (RockTerms(below, 0, 0)) ++p.rocksBroken;
    p.rockState = record.MileStoneUnlockState;
    return p;
}

std::string Progress::LogLine() const {
    const int levels = std::accumulate(shaftLevels.begin(), shaftLevels.end(), 0);
    // For an empty list max_element returns the end iterator, which must not be dereferenced,
    // hence the 0.
    const int deepest = shaftLevels.empty() ? 0 : *std::max_element(shaftLevels.begin(), shaftLevels.end());
    return fmt::format(
        "autoplay {:>12} play={:.0f}s mine={} cash={} earned={} income={}/s shafts={} shaft-levels={} (top "
        "{}) "
        "elevator={} warehouse={} managers={} rocks={} rock-state={} super-cash={}",
        FormatPlayTime(playSeconds), playSeconds, mine, Amount(cash), Amount(earned), Amount(income), shafts,
        levels, deepest, elevatorLevel, warehouseLevel, managers, rocksBroken, rockState, Amount(superCash));
}

std::string Progress::Summary() const {
    std::string levels;
    for (size_t i = 0; i < shaftLevels.size(); ++i)
        levels += fmt::format("{}{}", i ? " " : "", shaftLevels[i]);
    return fmt::format(
        "autoplay summary after {} of play\n"
        "  cash {} (earned in all {}), income {}/s, super cash {}\n"
        "  shafts {} at levels [{}], elevator level {}, warehouse level {}\n"
        "  managers at work {}, rocks broken {}, next rock's lock state {}",
        FormatPlayTime(playSeconds), Amount(cash), Amount(earned), Amount(income), Amount(superCash), shafts,
        levels, elevatorLevel, warehouseLevel, managers, rocksBroken, rockState);
}

}  // namespace dv
