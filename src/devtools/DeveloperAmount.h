#pragma once

#include <optional>
#include <string_view>

namespace dv {

// An amount typed into a developer field: a plain decimal number, finite and
// not negative, with blanks around it allowed ("12", " 7 ", "1.5e6"). Anything
// else (empty text, words, a sign, "nan", "inf", a number too large for a
// double) is refused: the saved game only ever holds finite amounts.
std::optional<double> ParseDeveloperAmount(std::string_view text);

}  // namespace dv
