#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace dv {

// What one preference key holds: a text or an integer.
using PreferenceValue = std::variant<std::string, int64_t>;

// The value as text, the way GetPreviousString reports either kind.
inline std::string PreferenceText(const PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::to_string(std::get<int64_t>(value));
}

}  // namespace dv
