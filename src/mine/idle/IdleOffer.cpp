/*
 * Keeps the pending idle offer in a mine's record. TakeIdleOffer serves a start or resume and has
 * OpenIdleOffer turn the time since the last stamp into a fresh part; CollectIdleOfferAdvert or
 * CloseIdleOffer then ends the offer. Paying and saving are left to the caller.
 */
#include "mine/idle/IdleOffer.h"

#include <algorithm>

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
    offer.cash = mine.IdleCash * static_cast<double>(offer.seconds);
    offer.bonus = mine.IdleBonusCashGain + runningExtra;
    // The banked extra now belongs to the offer; left here, it would be offered again.
    mine.IdleBonusCashGain = 0;
    mine.MineLastTimeVisit = now;
    mine.PendingIdleOffer = offer.Total();
    mine.PendingIdleSeconds = offer.seconds;
    return offer;
}

double CollectIdleOfferAdvert(MineSavegame& mine, double advertFactor) {
    const double pending = mine.PendingIdleOffer;
    mine.PendingIdleOffer = 0;
    mine.PendingIdleSeconds = 0;
    // With 1,000 pending, a factor of 2.5 gives 1,500 more. A factor of 1 or less gives nothing,
    // yet the offer is closed all the same.
    return advertFactor > 1 ? pending * (advertFactor - 1) : 0;
}

void CloseIdleOffer(MineSavegame& mine) {
    mine.PendingIdleOffer = 0;
    mine.PendingIdleSeconds = 0;
}

std::optional<IdleOfferUpdate> TakeIdleOffer(MineSavegame& mine, Ticks now, double runningExtra,
                                             bool awaitingAdvert) {
    const double earlier = mine.PendingIdleOffer;
    const int64_t earlierSeconds = mine.PendingIdleSeconds;
    if (earlier > 0 && awaitingAdvert) {
        // The clock is not touched and paidNow stays 0, so the time since then remains for a later
        // offer.
        IdleOfferUpdate same;
        same.shown.seconds = earlierSeconds;
        same.shown.cash = earlier;
        return same;
    }
    // OpenIdleOffer refuses while an offer is pending, so the earlier amount is lifted out here
    // and put back below.
    mine.PendingIdleOffer = 0;
    const std::optional<IdleOffer> fresh = OpenIdleOffer(mine, now, runningExtra);
    if (!fresh && earlier <= 0) return std::nullopt;
    IdleOfferUpdate update;
    if (fresh) {
        update.shown = *fresh;
        update.paidNow = fresh->Total();
    }
    // With 500 for 100 s pending and 200 for 60 s fresh, 700 for 160 s is shown and 200 is paid.
    // The record holds just the sum, so an earlier bonus returns as plain cash.
    update.shown.seconds += earlierSeconds;
    update.shown.cash += earlier;
    mine.PendingIdleOffer = update.shown.Total();
    mine.PendingIdleSeconds = update.shown.seconds;
    return update;
}

void StampIdleClock(MineSavegame& mine, Ticks now) {
    mine.MineLastTimeVisit = std::max(mine.MineLastTimeVisit, now);
}

}  // namespace dv
