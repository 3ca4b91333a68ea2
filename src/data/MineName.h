#pragma once

#include <string>

namespace dv {

// A mine's name as the player reads it in the language in use: its resource
// and the word for mine ("煤矿", "Coal Mine"). Empty outside the 3 × 5 mines.
std::string MineName(int continent, int mineIndex);

}  // namespace dv
