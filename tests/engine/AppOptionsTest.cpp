/*
 * Hands argument lists to the command-line parser and checks what comes back. A good line leaves
 * exitCode empty and fills options. Help or a bad line sets exitCode instead and puts the text to
 * show in message. Flags with no default value stay empty in options, so a test can tell "not
 * given" from a given zero.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <vector>

#include "ParseArgs.h"
#include "engine/AppOptions.h"

namespace dv {
namespace {

TEST(AppOptions, DefaultsAreAWindowedRealTimeRun) {
    const auto r = test::ParseArgs({});
    ASSERT_FALSE(r.exitCode);
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.speed, 1.0);
    EXPECT_FALSE(r.options.seed);
    EXPECT_FALSE(r.options.quitAfter);
    EXPECT_TRUE(r.options.screenshots.empty());
    EXPECT_DOUBLE_EQ(r.options.timeOffsetSeconds, 0);
}

TEST(AppOptions, EveryFlagIsRead) {
    // The script has to exist on disk, since a path to a missing file is refused. The process id
    // keeps test processes running side by side from sharing it.
    const std::string script = testing::TempDir() + "options_script_" + std::to_string(getpid()) + ".json";
    std::ofstream(script) << R"({"events": []})";
    const auto r =
        test::ParseArgs({"--headless",    "--speed",    "max",          "--seed",        "42",
                         "--screenshot",  "a.png@1.5",  "--screenshot", "dir/b@c.png@0", "--script",
                         script,          "--data-dir", "/tmp/dv",      "--quit-after",  "30",
                         "--time-offset", "-86400",     "--font",       "/fonts/a.ttf",  "--gallery",
                         "sheets"});
    ASSERT_FALSE(r.exitCode) << r.message;
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    // "max" is stored as no speed at all, so readers must check that speed holds a value before
    // using it.
    EXPECT_FALSE(o.speed);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.screenshots, (std::vector<ScreenshotRequest>{{"a.png", 1.5}, {"dir/b@c.png", 0}}));
    EXPECT_EQ(o.scriptPath, script);
    EXPECT_EQ(o.dataDir, "/tmp/dv");
    EXPECT_EQ(o.quitAfter, 30.0);
    // A value may start with a dash: -86400, one day back, must not be mistaken for a flag.
    EXPECT_DOUBLE_EQ(o.timeOffsetSeconds, -86400);
    EXPECT_EQ(o.fontFile, "/fonts/a.ttf");
    EXPECT_EQ(o.galleryDir, "sheets");
    std::remove(script.c_str());
}

TEST(AppOptions, NumericSpeedAndTheWholeSeedRange) {
    // This seed is 2^64 - 1. Reading it through a signed integer or a double would lose it, as a
    // double rounds it to 2^64.
    const auto r = test::ParseArgs({"--speed", "0.25", "--seed", "18446744073709551615"});
    ASSERT_FALSE(r.exitCode) << r.message;
    EXPECT_EQ(r.options.speed, 0.25);
    EXPECT_EQ(r.options.seed, UINT64_MAX);
    // Zero is a real seed. An empty seed would not compare equal to it.
    EXPECT_EQ(test::ParseArgs({"--seed", "0"}).options.seed, 0u);
}

struct BadCase {
    std::vector<std::string> args;
};

class BadArguments : public testing::TestWithParam<BadCase> {};

TEST_P(BadArguments, AnswerUsageAndExitCodeTwo) {
    const auto r = test::ParseArgs(GetParam().args);
    ASSERT_TRUE(r.exitCode);
    EXPECT_EQ(*r.exitCode, 2);
    // None of the bad lines contains --headless, so finding it means the usage text was printed
    // and not just the argument echoed.
    EXPECT_NE(r.message.find("--headless"), std::string::npos) << "usage text expected:\n" << r.message;
}

// The table probes edges as well as nonsense. The seed ending in 616 is one past the largest, and
// -1 must not wrap round to it. "nan" and "inf" read as numbers, and nan passes a plain "less than
// zero" check. The offset -3200000000 is about 101 years.
INSTANTIATE_TEST_SUITE_P(
    Table, BadArguments,
    testing::Values(BadCase{{"--no-such-flag"}}, BadCase{{"stray"}}, BadCase{{"--speed", "0"}},
                    BadCase{{"--speed", "-3"}}, BadCase{{"--speed", "fast"}}, BadCase{{"--speed"}},
                    BadCase{{"--speed", "inf"}}, BadCase{{"--seed", "18446744073709551616"}},
                    BadCase{{"--seed", "abc"}}, BadCase{{"--seed", "-1"}},
                    BadCase{{"--screenshot", "shot.png"}}, BadCase{{"--screenshot", "shot.png@"}},
                    BadCase{{"--screenshot", "@3"}}, BadCase{{"--screenshot", "shot.png@-1"}},
                    BadCase{{"--screenshot", "shot.png@soon"}}, BadCase{{"--screenshot", "shot.png@nan"}},
                    BadCase{{"--quit-after", "-5"}}, BadCase{{"--quit-after", "nan"}},
                    BadCase{{"--quit-after", "inf"}}, BadCase{{"--time-offset", "nan"}},
                    BadCase{{"--time-offset", "tomorrow"}}, BadCase{{"--script", "/no/such/file.json"}},
                    // Beyond a hundred years the clock wraps the stamps it writes.
                    BadCase{{"--time-offset", "1e300"}}, BadCase{{"--time-offset", "-3200000000"}},
                    // Empty would be the player's own save folder.
                    BadCase{{"--data-dir", ""}},
                    // A picture after the end would silently never be taken.
                    BadCase{{"--screenshot", "late.png@100", "--quit-after", "2"}}));

TEST(AppOptions, HelpExitsZero) {
    const auto r = test::ParseArgs({"--help"});
    ASSERT_TRUE(r.exitCode);
    EXPECT_EQ(*r.exitCode, 0);
    EXPECT_NE(r.message.find("--screenshot"), std::string::npos);
}

TEST(AppOptions, TheGameCanAddItsOwnFlags) {
    bool autoplay = false;
    const char* argv[] = {"deepvein", "--headless", "--autoplay"};
    // The callback registers flags before parsing starts, and parsing writes to autoplay through a
    // reference, so the variable must outlive the call. The count of 3 includes the program name.
    const auto r = ParseOptions(3, argv, [&](CLI::App& app) { app.add_flag("--autoplay", autoplay); });
    ASSERT_FALSE(r.exitCode) << r.message;
    EXPECT_TRUE(autoplay);
    EXPECT_TRUE(r.options.headless);
}

}  // namespace
}  // namespace dv
