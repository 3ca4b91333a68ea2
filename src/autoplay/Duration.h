#pragma once

#include <optional>
#include <string>

namespace dv {

// A span of game time as a player says it: "90s", "45m", "2h", "3d", or plain
// seconds ("600"); fractions are allowed ("1.5h"). Empty when the text is not
// one of those or not a positive finite span.
std::optional<double> ParseDuration(const std::string& text);

// "2h 05m", "3d 4h", "42s": the play-time stamp of the progress log.
std::string FormatPlayTime(double seconds);

}  // namespace dv
