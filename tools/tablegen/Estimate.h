#pragma once

#include <ostream>

#include "data/DataTables.h"

namespace dv::tablegen {

// A quick pacing estimate over generated tables: a greedy player who always
// buys the upgrade that adds the most income per cash, plays set sessions a
// day and earns idle income between them. It ignores manager skills, boosts,
// adverts, cards and research, so real play with those runs ahead of it. The
// exact check with the game's own model is tools/economy.
void PrintEstimate(const DataTables& tables, double mineFactor, std::ostream& out);

}  // namespace dv::tablegen
