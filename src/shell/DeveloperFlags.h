#pragma once

#ifdef DEEPVEIN_DEVELOPER_TOOLS

#include "services/DeveloperOptions.h"

namespace CLI {
class App;
}

namespace dv {

// The developer switches on the game's command line, read into `options`;
// the two finer ones are refused without --developer.
void AddDeveloperFlags(CLI::App& cli, DeveloperOptions& options);

}  // namespace dv

#endif
