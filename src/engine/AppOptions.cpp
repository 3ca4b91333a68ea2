/*
 * Turns the command line into AppOptions, or into an exit code and a message when the run should
 * not go on. The small parsers run twice: first as option checks, so a bad value is reported by
 * CLI11 with its option, and again after parsing to produce the typed value. Rules that CLI11's
 * checks do not cover, such as finite numbers and a screenshot falling before the quit time, are
 * tested last.
 */
#include "engine/AppOptions.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

namespace dv {

// The text must be a finite number right to its end: "2.5" gives 2.5, while "2.5s", "nan" and an
// empty text give nothing.
std::optional<double> ParseSeconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        // stod throws when no number starts the text and also when the number is out of a double's
        // range; both count as unreadable.
        return std::nullopt;
    }
    if (used != text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

// Whole decimal digits that fit 64 bits; no sign, no wrap-around.
std::optional<uint64_t> ParseSeed(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts no minus sign for an unsigned type and reports an overflow through ec:
    // 18446744073709551615 is read, one more is refused.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ScreenshotRequest> ParseScreenshotRequest(const std::string& text) {
    // The last '@' splits, so a file name may itself contain one.
    const size_t at = text.rfind('@');
    // An '@' at the very start would leave the file name empty.
    if (at == std::string::npos || at == 0) return std::nullopt;
    const auto seconds = ParseSeconds(text.substr(at + 1));
    if (!seconds || *seconds < 0) return std::nullopt;
    return ScreenshotRequest{text.substr(0, at), *seconds};
}

OptionsResult ParseOptions(int argc, const char* const* argv, const ExtraOptions& extra,
                           const std::string& description) {
    OptionsResult result;
    AppOptions& o = result.options;
    // The usage line names the program as it is called, without its folder.
    CLI::App app{description, argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string()};

    // These hold the raw values until parsing has succeeded; the typed options are filled from
    // them afterwards.
    std::string speed = "1";
    std::vector<std::string> screenshots;
    std::string seed;
    double quitAfter = 0;

    app.add_flag("--headless", o.headless, "Run without a window (SDL dummy drivers, software rendering)");
    app.add_option("--speed", speed, "Simulated seconds per wall second, or 'max'")
        ->check([](const std::string& v) -> std::string {
            if (v == "max") return {};
            const auto n = ParseSeconds(v);
            return n && *n > 0 ? std::string{} : "must be a positive number or 'max'";
        })
        ->type_name("N|max");
    // The option's pointer is kept to tell later whether it was given, since the variable's
    // default cannot show that.
    auto* seedOption =
        app.add_option("--seed", seed, "Seed of the random source (0 to 2^64-1)")
            ->check([](const std::string& v) -> std::string {
                return ParseSeed(v) ? std::string{} : "must be a whole number from 0 to 2^64-1";
            })
            ->type_name("N");
    app.add_option("--screenshot", screenshots, "Write a PNG of the frame at simulated time: FILE@SECONDS")
        ->check([](const std::string& v) -> std::string {
            return ParseScreenshotRequest(v) ? std::string{} : "expected FILE@SECONDS with SECONDS >= 0";
        })
        ->type_name("FILE@SECONDS");
    app.add_option("--script", o.scriptPath, "JSON file of timed taps and drags (docs/headless.md)")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    // Empty would quietly mean the player's own folder: a test run must never land there.
    app.add_option("--data-dir", o.dataDir, "Folder for saves and settings")
        ->check(
            [](const std::string& v) { return v.empty() ? std::string("must not be empty") : std::string(); })
        ->type_name("DIR");
    app.add_option("--gallery", o.galleryDir,
                   "Write a PNG contact sheet of every widget kind to DIR and quit")
        ->type_name("DIR");
    app.add_option("--font", o.fontFile, "Font file for all text (default: a Chinese font from fontconfig)")
        ->type_name("FILE");
    auto* quitOption = app.add_option("--quit-after", quitAfter, "Quit after this many simulated seconds")
                           ->check(CLI::NonNegativeNumber.description(""))
                           ->type_name("SECONDS");
    app.add_flag("--every-frame", o.everyFrame,
                 "Headless: step every 1/60 s frame instead of jumping to the next moment something happens");
    app.add_option("--time-offset", o.timeOffsetSeconds, "Shift the wall clock by this many seconds")
        ->type_name("SECONDS");
    // The caller's own options must be added before the parse, both to be recognised and to appear
    // in the help text.
    if (extra) extra(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.exitCode = 0;
        result.message = app.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string(e.what()) + "\n\n" + app.help();
        return result;
    }

    // An empty speed stands for "max"; other texts have passed the check above, so here they parse
    // to a positive number.
    o.speed = speed == "max" ? std::nullopt : ParseSeconds(speed);
    if (*seedOption) o.seed = ParseSeed(seed);
    if (*quitOption) o.quitAfter = quitAfter;
    const auto refuse = [&](const std::string& problem) {
        result.exitCode = 2;
        result.message = problem + "\n\n" + app.help();
        return result;
    };
    // CLI11 reads "nan" and "inf" as numbers; neither is a time.
    const char* notFinite = !std::isfinite(o.timeOffsetSeconds) ? "--time-offset"
                            : !std::isfinite(quitAfter)         ? "--quit-after"
                                                                : nullptr;
    // This has to precede the range test: a NaN offset compares false with the limit and would
    // pass it.
    if (notFinite) return refuse(std::string(notFinite) + ": must be a finite number");
    // Beyond this the clock would leave the calendar a saved stamp can hold.
    if (std::abs(o.timeOffsetSeconds) > kMaxTimeOffsetSeconds)
        return refuse(
            fmt::format("--time-offset: must be within ±{:.0f} seconds (100 years)", kMaxTimeOffsetSeconds));
    for (const auto& s : screenshots) {
        // The option's check has already parsed this text, so the dereference finds a value.
        o.screenshots.push_back(*ParseScreenshotRequest(s));
        if (o.quitAfter && o.screenshots.back().atSeconds > *o.quitAfter)
            return refuse(
                fmt::format("--screenshot {}: the run quits first (--quit-after {})", s, *o.quitAfter));
    }
    return result;
}

}  // namespace dv
