#pragma once

#include <string_view>

namespace dv {

class World;

// The language the game starts in: `requested` (--language, for this run
// only, the setting untouched) when given, else the saved setting, which a
// first start, or settings from before the choice existed, fill from the
// system's locales. Throws std::runtime_error for a requested language
// without a table, naming the ones there are.
void UseStartLanguage(World& world, std::string_view requested);

// The player's switch: the game reads `language` from now on, every open
// label is written again at once, and the choice is saved with the other
// settings. False, and nothing changes, for a language without a table.
bool SwitchLanguage(World& world, std::string_view language);

}  // namespace dv
