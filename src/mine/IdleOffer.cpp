/*
 * Turns time away from a mine into a cash offer kept in the savegame. Opening one uses up the time
 * and the bonus, and a PendingIdleOffer above 0 bars a second one until it is collected or closed.
 */
#include "mine/IdleOffer.h"

#include "data/IdleTime.h"
#include "data/MineSavegame.h"
#include "data/names/Const.h"

namespace dv {

bool IdleOffer::Capped() const {
    return seconds >= CONST::IDLE_MAX_SECONDS;
}

bool CheckIdleTime(const MineSavegame& mine, Ticks now) {
    return mine.MineLastTimeVisit != 0 && mine.IdleCash != 0 &&
           IdleSeconds(mine.MineLastTimeVisit, now) >= CONST::IDLE_MIN_SECONDS;
}

std::optional<IdleOffer> OpenIdleOffer(MineSavegame& mine, Ticks now, double runningExtra) {
    if (mine.PendingIdleOffer > 0 || !CheckIdleTime(mine, now)) return std::nullopt;
    IdleOffer offer;
    offer.seconds = IdleSeconds(mine.MineLastTimeVisit, now);
    // An IdleCash of 5 over 600 seconds makes 3000.
    offer.cash = mine.IdleCash * static_cast<double>(offer.seconds);
    offer.bonus = mine.IdleBonusCashGain + runningExtra;
    mine.IdleBonusCashGain = 0;
    mine.MineLastTimeVisit = now;
    mine.PendingIdleOffer = offer.Total();
    return offer;
}

double CollectIdleOfferAdvert(MineSavegame& mine, double advertFactor) {
    const double pending = mine.PendingIdleOffer;
    mine.PendingIdleOffer = 0;
    // Only the advert's share is returned: 3000 pending at factor 2 gives 3000 more, at factor 1
    // nothing.
    return advertFactor > 1 ? pending * (advertFactor - 1) : 0;
}

void CloseIdleOffer(MineSavegame& mine) {
    mine.PendingIdleOffer = 0;
}

}  // namespace dv
