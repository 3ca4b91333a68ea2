/*
 * Adds three developer switches to the command-line parser; without DEEPVEIN_DEVELOPER_TOOLS
 * nothing here is compiled.
 */
#include "shell/DeveloperFlags.h"

#ifdef DEEPVEIN_DEVELOPER_TOOLS

#include <CLI/CLI.hpp>

namespace dv {

// CLI11 writes through references to these fields when it parses, so `options` must live until
// then.
void AddDeveloperFlags(CLI::App& cli, DeveloperOptions& options) {
    auto* developer =
        cli.add_flag("--developer", options.tools, "Developer aids in the mine: cash and super-cash fields");
    cli.add_flag("--developer-video-ad", options.videoAd,
                 "With --developer: the advert-recording button (shaft 1 to levels 1, 100, 500, 700)")
        ->needs(developer);
    cli.add_flag("--developer-fast-levels", options.fastLevels,
                 "With --developer: a level-up climbs 40 levels for a shaft, 50 for the elevator and warehouse")
        ->needs(developer);
}

}  // namespace dv

#endif
