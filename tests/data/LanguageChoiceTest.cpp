#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageChoice.h"

namespace dv {
namespace {

// A first start reads the system's locales in order of preference.
TEST(LanguageChoice, TheFirstPreferredLocaleWithATableWins) {
    const std::vector<std::string> shipped{"en", "zh-Hans"};
    struct Case {
        std::vector<std::string> locales;
        const char* language;
    };
    const Case cases[] = {
        {{"zh_CN"}, "zh-Hans"},
        {{"zh_TW"}, "zh-Hans"},
        {{"zh-Hant-HK"}, "zh-Hans"},
        {{"ZH_cn.UTF-8"}, "zh-Hans"},
        {{"en_US"}, "en"},
        {{"de_DE"}, "en"},
        {{}, "en"},
        {{"C"}, "en"},
        {{"C", "zh_CN"}, "zh-Hans"},
        {{"fr_FR", "zh_CN", "en_GB"}, "zh-Hans"},
        {{"en_GB", "zh_CN"}, "en"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& l : c.locales) shown += l + " ";
        EXPECT_EQ(LanguageForLocales(c.locales, shipped), c.language) << shown;
    }
    // A table a translator adds serves its locales without a change to the code.
    EXPECT_EQ(LanguageForLocales({"fr_CA"}, {"en", "fr", "zh-Hans"}), "fr");
}

}  // namespace
}  // namespace dv
