/*
 * Keeps the world's active language and the saved setting in step: the start path reads the
 * setting and refills it when its table is missing, while the player's switch writes it only after
 * the world has accepted the language.
 */
#include "shell/LanguageSetting.h"

#include <stdexcept>
#include <string>

#include "data/DataManager.h"
#include "data/LanguageChoice.h"
#include "engine/Languages.h"
#include "engine/SystemLocale.h"
#include "engine/World.h"

namespace dv {

void UseStartLanguage(World& world, std::string_view requested) {
    if (!requested.empty()) {
        if (world.ChangeLanguage(requested)) return;
        std::string known;
        // The separator is left out while the list is still empty, so two languages "en" and "de"
        // read "en, de".
        for (const std::string& language : Languages::Available()) known += (known.empty() ? "" : ", ") + language;
        throw std::runtime_error("--language " + std::string(requested) + ": no such language (there are " + known +
                                 ")");
    }
    SettingData& settings = DataManager::Instance().SettingData();
    // A language whose table is gone (an older or newer build) is chosen again, like a missing one.
    if (!Languages::Has(settings.Language()))
        settings.SetLanguage(LanguageForLocales(PreferredLocales(), Languages::Available()));
    world.ChangeLanguage(settings.Language());
}

bool SwitchLanguage(World& world, std::string_view language) {
    // The world is asked first: saving before it agreed could leave a language without a table in
    // the settings.
    if (!world.ChangeLanguage(language)) return false;
    DataManager::Instance().SettingData().SetLanguage(std::string(language));
    return true;
}

}  // namespace dv
