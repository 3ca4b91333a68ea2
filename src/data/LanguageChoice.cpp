#include "data/LanguageChoice.h"

#include <algorithm>
#include <cctype>

#include "data/names/DataText.h"

namespace dv {

namespace {

// "zh" of "zh_CN.UTF-8", "zh-Hans" or "ZH": the part before any separator, in lower case.
std::string Subtag(std::string_view tag) {
    std::string out;
    for (char c : tag) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

std::string LanguageForLocales(const std::vector<std::string>& locales, const std::vector<std::string>& available) {
    for (const std::string& locale : locales) {
        const std::string wanted = Subtag(locale);
        // "C" and "POSIX" name no language at all.
        if (wanted.empty() || wanted == "c" || wanted == "posix") continue;
        auto match = std::find_if(available.begin(), available.end(),
                                  [&](const std::string& language) { return Subtag(language) == wanted; });
        if (match != available.end()) return *match;
    }
    return std::string(DATA_TEXT::FALLBACK_LANGUAGE);
}

}  // namespace dv
