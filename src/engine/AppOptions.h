#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace dv {

struct ScreenshotRequest {
    std::string path;
    double atSeconds = 0;  // simulated seconds since start-up
    bool operator==(const ScreenshotRequest&) const = default;
};

// Everything the command line can change about a run. The same binary runs
// windowed or headless; with the same seed and script a headless run is the
// same run every time.
struct AppOptions {
    bool headless = false;
    // Simulated seconds per wall second; empty means as fast as possible.
    std::optional<double> speed = 1.0;
    std::optional<uint64_t> seed;
    std::vector<ScreenshotRequest> screenshots;
    std::string scriptPath;
    std::string dataDir;              // empty: the per-user folder from SDL_GetPrefPath
    std::optional<double> quitAfter;  // simulated seconds
    // Headless: step every 1/60 s frame instead of jumping from one moment
    // something happens to the next (the two give the same run; this checks it).
    bool everyFrame = false;
    // Added to the wall clock at start-up, at most kMaxTimeOffsetSeconds either way.
    double timeOffsetSeconds = 0;
    std::string galleryDir;  // set: write the gallery's contact sheets there and quit
    std::string fontFile;    // empty: DEEPVEIN_FONT, else fontconfig's CJK font
};

// A hundred years of 365.25 days.
inline constexpr double kMaxTimeOffsetSeconds = 100 * 365.25 * 86400;

struct OptionsResult {
    AppOptions options;
    // Set when the program should stop at once with this code (help, bad arguments).
    std::optional<int> exitCode;
    std::string message;  // usage or error text for the exit
};

// Lets the game add its own flags beside the engine's without main changing.
using ExtraOptions = std::function<void(CLI::App&)>;

// Bad or unknown arguments answer exit code 2 with the usage text; --help answers 0.
// `description` heads the usage text.
OptionsResult ParseOptions(int argc, const char* const* argv, const ExtraOptions& extra = {},
                           const std::string& description = {});

// The whole text as a finite number ("nan", "inf" and trailing text are not); empty otherwise.
std::optional<double> ParseSeconds(const std::string& text);

// "shot.png@12.5" → {"shot.png", 12.5}; empty when the text is malformed.
std::optional<ScreenshotRequest> ParseScreenshotRequest(const std::string& text);

}  // namespace dv
