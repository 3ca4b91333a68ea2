/*
 * Copies SDL's list of preferred locales into owned strings; a null list gives an empty result.
 */
#include "engine/SystemLocale.h"

#include <SDL.h>

namespace dv {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // A null language ends the array.
    for (const SDL_Locale* l = locales; l->language; ++l)
        out.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
    SDL_free(locales);
    return out;
}

}  // namespace dv
