#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dv {

// The language a first start shows: the first of the system's preferred
// locales ("zh_CN.UTF-8", "en-GB") that one of the `available` tables serves,
// matched by the language subtag alone, so every Chinese locale gets "zh-Hans"
// and a table added for "fr" serves "fr_CA" too. With no match, English.
std::string LanguageForLocales(const std::vector<std::string>& locales, const std::vector<std::string>& available);

}  // namespace dv
