#pragma once

#include <string>
#include <string_view>

namespace dv::utf8 {

// Malformed input never throws: each bad byte decodes as U+FFFD, so text from
// a table or a save can always be shown.
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t cp);
std::string Encode(std::u32string_view text);

}  // namespace dv::utf8
