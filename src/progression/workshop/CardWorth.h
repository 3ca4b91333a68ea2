#pragma once

namespace dv {

// What an owned worker card at its saved level adds to a mine of `continent`
// when it is at work: its station factor, times its income bonus where that
// bonus reaches the mine (every mine, or the mine's continent). 0 for a card
// not owned or not in the tables.
double CardWorth(int cardId, int continent);
double CardIncomeBonus(int cardId, int continent);

}  // namespace dv
