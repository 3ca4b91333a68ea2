#pragma once

#include <cstdint>
#include <optional>

#include "engine/Ticks.h"

namespace dv {

struct MineSavegame;

// The idle cash offered to a player coming back to a mine.
struct IdleOffer {
    int64_t seconds = 0;  // time away that is paid, at most 30 days
    double cash = 0;      // the plain amount for that time
    double bonus = 0;     // the extra earned under boosts
    double Total() const { return cash + bonus; }
    bool Capped() const;  // the time text then says it is the most that is paid
};

// True when the mine earns while idle and its last earning is at least a minute ago.
bool CheckIdleTime(const MineSavegame& mine, Ticks now);

// Makes the offer: the boost extra still running (`runningExtra`, worked out by the caller from the same
// `now`) joins what was banked, the idle clock restarts and the offer is marked pending in the record,
// which the caller saves at once after paying `Total()` plain. No offer while another one still awaits
// its advert, so a resume never replaces it; none either when the mine does not qualify.
std::optional<IdleOffer> OpenIdleOffer(MineSavegame& mine, Ticks now, double runningExtra);

// The advert on a pending offer pays only what the plain amount left out, once; 0 when nothing is
// pending (an answer arriving a second time, or after the offer was closed).
double CollectIdleOfferAdvert(MineSavegame& mine, double advertFactor);

// Closing the offer without the advert: the plain amount was paid when it was shown.
void CloseIdleOffer(MineSavegame& mine);

// What a start or a resume shows: `shown` is the whole offer on screen, `paidNow` the part of it the caller
// pays plain now (and then saves).
struct IdleOfferUpdate {
    IdleOffer shown;
    double paidNow = 0;
};

// The offer on a start or a resume. A pending offer (shown and paid plain earlier, its advert not decided:
// the game was killed or paused with it on screen) comes back, and the time earned since joins it, paid
// plain, so nothing earned is lost when the mine earns again and nothing paid is paid again. While its
// advert is awaited (`awaitingAdvert`) the pending offer stays exactly as it is, so the advert pays what
// the player saw. None when nothing is pending and the mine does not qualify.
std::optional<IdleOfferUpdate> TakeIdleOffer(MineSavegame& mine, Ticks now, double runningExtra,
                                             bool awaitingAdvert);

// A delivery restarts the idle clock. It never moves it back: with the device's clock set back, earnings
// would otherwise stamp a past time and the same hours would be offered again once the clock is right.
void StampIdleClock(MineSavegame& mine, Ticks now);

}  // namespace dv
