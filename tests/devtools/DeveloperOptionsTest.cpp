// The developer switches on the command line: off unless asked for, and only beside --developer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParseArgs.h"
#include "engine/AppOptions.h"
#include "shell/DeveloperFlags.h"

namespace dv {
namespace {

// Runs argument lists through the parser with the developer switches registered and compares the
// options that come out. A case either names the exact options expected or is empty, which means
// the parse has to stop with an exit code.
TEST(DeveloperOptions, EachSwitchIsReadAndNeedsTheDeveloperFlag) {
    struct Case {
        std::vector<std::string> args;
        std::optional<DeveloperOptions> read;  // empty: refused with exit code 2
    };
    const Case cases[] = {
        {{}, DeveloperOptions{}},
        {{"--developer"}, DeveloperOptions{true, false, false}},
        {{"--developer", "--developer-video-ad"}, DeveloperOptions{true, true, false}},
        {{"--developer", "--developer-fast-levels"}, DeveloperOptions{true, false, true}},
        {{"--developer-video-ad"}, std::nullopt},
        {{"--developer-fast-levels"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // Fresh for every case, so a switch set by one cannot leak into the next. The callback
        // binds it by reference, so it has to outlive the parse.
        DeveloperOptions read;
        const OptionsResult r =
            test::ParseArgs(c.args, [&read](CLI::App& cli) { AddDeveloperFlags(cli, read); });
        if (c.read) {
            ASSERT_FALSE(r.exitCode) << r.message;
            EXPECT_EQ(read, *c.read);
        } else {
            EXPECT_EQ(r.exitCode, 2);
        }
    }
}

}  // namespace
}  // namespace dv
