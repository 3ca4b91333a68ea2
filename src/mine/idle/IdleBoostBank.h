#pragma once

#include <optional>

#include "engine/Ticks.h"
#include "mine/idle/IdleBoostExtra.h"

namespace dv {

struct MineSavegame;
struct SavegameData;

// The boosts of one mine's time away as the saved game holds them: its advert boost and the global item
// boosts, over the mine's idle clock and idle rate.
IdleBoostPeriod SavedIdleBoostPeriod(const MineSavegame& mine, const SavegameData& save, Ticks now);

// Forgets the boosts that have ended by `now`, the item boosts and every mine's advert boost, after each
// mine has banked into its `IdleBonusCashGain` what they earned it while it was not earning. Item boosts
// are global, so every mine banks, not only the one on screen; an advert boost that ended on a mine
// nobody looked at is banked and cleared the same way, so it cannot be counted twice or left behind to
// shorten a later advert.
void BankEndedBoosts(SavegameData& save, Ticks now);
// The earliest end of a running boost (an item's or a mine's advert boost) that BankEndedBoosts waits for.
std::optional<Ticks> NextBoostEnd(const SavegameData& save);

}  // namespace dv
