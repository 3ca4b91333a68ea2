/*
 * Holds one borrowed pointer to the installed services; Current refuses to run without it, while
 * Installed and Developer also work before Install.
 */
#include "services/GameServices.h"

#include <stdexcept>

namespace dv {
namespace {
GameServices* g_services = nullptr;
}  // namespace

GameServices& GameServices::Current() {
    if (!g_services) throw std::logic_error("GameServices::Current() before GameServices::Install()");
    return *g_services;
}

bool GameServices::Installed() {
    return g_services != nullptr;
}

#ifdef DEEPVEIN_DEVELOPER_TOOLS
const DeveloperOptions& GameServices::Developer() {
    // Every switch defaults to off, so callers get a valid reference with nothing installed.
    static const DeveloperOptions off;
    return g_services ? g_services->developer : off;
}
#endif

void GameServices::Install(GameServices* services) {
    g_services = services;
}

}  // namespace dv
