#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Languages.h"

namespace dv {

// Fills the numbered placeholders {0}, {1}, ... of a naming-table text with
// `args`. A placeholder without an argument, and any other brace, is kept as
// it stands: a text and its caller that disagree show a visible "{1}" instead
// of throwing in the middle of a frame.
std::string FormatTextArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

namespace detail {
inline std::string_view AsText(std::string_view s) {
    return s;
}
inline std::string_view AsText(const std::string& s) {
    return s;
}
inline std::string_view AsText(const char* s) {
    return s;
}
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string AsText(T value) {
    return std::to_string(value);
}
}  // namespace detail

// FormatText(pattern, 12, "rare") fills {0} with "12" and {1} with "rare".
// Arguments are texts or integers; format money and durations with
// NumberFormatter first.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    // Texts made from integers are temporaries that live to the end of this statement.
    return FormatTextArgs(pattern, {std::string_view(detail::AsText(args))...});
}

// The same with a text of the language in use: FormatText(DATA_TEXT::SKILL_POINT_MAX, 12)
// → "技能点 12 最大" in Chinese.
template <class... Args>
std::string FormatText(TextKey key, const Args&... args) {
    return FormatText(Text(key), args...);
}

}  // namespace dv
