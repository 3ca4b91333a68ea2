/*
 * Joins a mine's own name with the shared mine text, or gives an empty string for an unknown
 * position.
 */
#include "data/MineName.h"

#include "data/names/DataText.h"

namespace dv {

std::string MineName(int continent, int mineIndex) {
    const auto& names = DATA_TEXT::MINES::CONTINENT_MINES;
    // The continent is checked first because its list is then indexed for the mine count.
    if (continent < 0 || mineIndex < 0 || static_cast<size_t>(continent) >= names.size() ||
        static_cast<size_t>(mineIndex) >= names[static_cast<size_t>(continent)].size())
        return {};
    return std::string(Text(names[static_cast<size_t>(continent)][static_cast<size_t>(mineIndex)])) +
           std::string(Text(DATA_TEXT::MINES::MINE));
}

}  // namespace dv
