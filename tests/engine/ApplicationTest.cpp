/*
 * Builds headless applications and checks their wall clock, random source and quitting. Headless()
 * supplies the options, which a test adjusts before it constructs the Application. The clock and
 * world are read after Run has returned, while the application still exists. The data folder is
 * the same for a whole test process, so it is removed after use.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

AppOptions Headless(double quitAfter) {
    AppOptions o;
    o.headless = true;
    o.speed.reset();
    o.seed = 5;
    o.quitAfter = quitAfter;
    // The process id separates test processes running at once, but calls within one process share
    // the folder.
    o.dataDir = (fs::path(testing::TempDir()) / ("app_" + std::to_string(getpid()))).string();
    return o;
}

// Headless, the wall clock starts at the real time plus the offset and then
// moves with simulated time, not with the (much shorter) real run.
TEST(Application, HeadlessWallClockStartsAtTheOffsetAndFollowsSimulatedTime) {
    struct Case {
        double offset;
        double seconds;
    };
    for (const Case c : {Case{0, 10}, Case{86400, 10}, Case{-3600, 30}}) {
        AppOptions o = Headless(c.seconds);
        o.timeOffsetSeconds = c.offset;
        const Ticks before = SystemClock::SystemNowTicks();
        Application app(o);
        ASSERT_EQ(app.Run({}), 0);
        const Ticks after = SystemClock::SystemNowTicks();
        const Ticks now = app.GetClock().NowTicks();
        // The start time is taken somewhere between before and after, so the final time must lie
        // between those two plus the shift. For offset -3600 and 30 seconds the shift is -3570
        // seconds.
        const Ticks shift = TicksFromSeconds(c.offset + c.seconds);
        EXPECT_GE(now, before + shift) << "offset " << c.offset;
        EXPECT_LE(now, after + shift) << "offset " << c.offset;
        fs::remove_all(o.dataDir);
    }
}

TEST(Application, SeedMakesTheRandomSourceRepeat) {
    auto draws = [](uint64_t seed) {
        AppOptions o = Headless(0.1);
        o.seed = seed;
        Application app(o);
        std::vector<int> out;
        // Drawing needs no Run, because the seed takes effect at construction. Five draws from a
        // wide range make a chance match between seeds 11 and 12 very unlikely.
        for (int i = 0; i < 5; ++i) out.push_back(app.GetRandom().Range(0, 1000000));
        fs::remove_all(o.dataDir);
        return out;
    };
    EXPECT_EQ(draws(11), draws(11));
    EXPECT_NE(draws(11), draws(12));
}

TEST(Application, QuitFromABehaviourEndsTheRunAfterThatFrame) {
    // The 100 seconds are only a backstop: frame 30 comes after half a simulated second, so a Quit
    // that did nothing would show as a far higher frame count.
    AppOptions o = Headless(100);
    o.everyFrame = true;  // the hook counts world frames
    Application app(o);
    Game game;
    game.boot = [](Application& a) {
        a.GetWorld().CreateScene("Main");
        a.GetWorld().AddFrameHook(FramePhase::AfterUpdate, [&a](double) {
            if (a.GetWorld().FrameCount() == 30) a.Quit();
        });
    };
    EXPECT_EQ(app.Run(game), 0);
    EXPECT_EQ(app.GetWorld().FrameCount(), 30u);
    fs::remove_all(o.dataDir);
}

}  // namespace
}  // namespace dv
