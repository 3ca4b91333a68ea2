#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dv {

// Named fields of a web form, in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded: every byte of every name and value other
// than letters, digits and -._~ is percent-encoded, so that a typed "&" or "="
// stays inside its value and "data[GiftCode]" reaches the peer as that name.
std::string EncodeForm(const FormFields& fields);
std::string PercentEncode(std::string_view text);

}  // namespace dv
