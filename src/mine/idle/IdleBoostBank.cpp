/*
 * Moves what ended boosts earned into the mines' records before the boosts are forgotten.
 * SavedIdleBoostPeriod gathers one mine's clock, rate and boosts, BankEndedBoosts works out the
 * ended share from that and clears the boosts, and NextBoostEnd tells when the next pass is due.
 */
#include "mine/idle/IdleBoostBank.h"

#include <algorithm>

#include "data/SavegameData.h"
#include "mine/boosts/BoostFactor.h"

namespace dv {

namespace {

// An advert boost doubles income while nobody watches, whatever the laboratory adds in play.
constexpr double kIdleAdvertMultiple = 2;

bool AdvertEnded(const MineSavegame& mine, Ticks now) {
    return mine.MineBoostx2EndTime != 0 && mine.MineBoostx2EndTime <= now;
}

}  // namespace

IdleBoostPeriod SavedIdleBoostPeriod(const MineSavegame& mine, const SavegameData& save, Ticks now) {
    IdleBoostPeriod period;
    period.lastVisit = mine.MineLastTimeVisit;
    period.now = now;
    period.idleRate = mine.IdleCash;
    if (mine.MineBoostx2EndTime != 0)
        period.advert = {kIdleAdvertMultiple, mine.MineBoostx2StartTime, mine.MineBoostx2EndTime};
    for (const auto& [multiple, end] : save.BoostMultipleEndTime) {
        // A boost with no recorded start gets 0, which IdleBoostExtra takes as running since the
        // time away began.
        const Ticks* start = save.BoostMultipleStartTime.Find(multiple);
        period.items.push_back({multiple, start ? *start : 0, end});
    }
    return period;
}

void BankEndedBoosts(SavegameData& save, Ticks now) {
    const bool itemEnded = std::any_of(save.BoostMultipleEndTime.begin(), save.BoostMultipleEndTime.end(),
                                       [now](const auto& entry) { return entry.second <= now; });
    for (MineSavegame& mine : save.Mines) {
        const bool advertEnded = AdvertEnded(mine, now);
        if (!itemEnded && !advertEnded) continue;
        // Added rather than assigned, since earlier passes may have banked something that no offer
        // has taken yet. It must come before the stamps below are cleared, as it reads them.
        mine.IdleBonusCashGain += EndedBoostsExtra(SavedIdleBoostPeriod(mine, save, now));
        if (advertEnded) {
            mine.MineBoostx2EndTime = 0;
            mine.MineBoostx2StartTime = 0;
        }
    }
    // Done after the loop, because the item records are shared: removed any sooner, they would be
    // missing for the mines still to bank.
    if (itemEnded) RemoveEndedItemBoosts({save.BoostMultipleEndTime, save.BoostMultipleStartTime}, now);
}

std::optional<Ticks> NextBoostEnd(const SavegameData& save) {
    std::optional<Ticks> next;
    const auto consider = [&next](Ticks end) {
        // An end of 0 means no boost and would otherwise win as the earliest.
        if (end != 0 && (!next || end < *next)) next = end;
    };
    for (const auto& entry : save.BoostMultipleEndTime) consider(entry.second);
    for (const MineSavegame& mine : save.Mines) consider(mine.MineBoostx2EndTime);
    return next;
}

}  // namespace dv
