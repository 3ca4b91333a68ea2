#pragma once

#include <string>
#include <vector>

namespace dv {

// The user's preferred locales, most preferred first ("zh_CN", "en"), as the
// system reports them (on Linux: LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
std::vector<std::string> PreferredLocales();

}  // namespace dv
