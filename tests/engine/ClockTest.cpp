#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "devtools/fakes/FakeClock.h"
#include "engine/Clock.h"
#include "engine/Ticks.h"

namespace dv {
namespace {

TEST(Ticks, ConvertFromAndToUnixSeconds) {
    struct Case {
        int64_t unixSeconds;
        Ticks ticks;
    };
    const Case cases[] = {
        {0, 621355968000000000},
        {1, 621355968010000000},
        {-1, 621355967990000000},
        {-62135596800, 0},  // 0001-01-01 00:00 UTC
        {1700000000, 621355968000000000 + 1700000000 * kTicksPerSecond},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TicksFromUnixSeconds(c.unixSeconds), c.ticks) << c.unixSeconds;
        EXPECT_EQ(UnixSecondsFromTicks(c.ticks), c.unixSeconds) << c.unixSeconds;
    }
    // Part of a second rounds towards the past on both sides of the epoch.
    EXPECT_EQ(UnixSecondsFromTicks(kUnixEpochTicks + 1), 0);
    EXPECT_EQ(UnixSecondsFromTicks(kUnixEpochTicks - 1), -1);
}

TEST(Ticks, SystemNowAgreesWithTheCLibrary) {
    // time() may read a coarser clock that lags by a few milliseconds.
    const int64_t now = UnixSecondsFromTicks(SystemClock::SystemNowTicks());
    EXPECT_NEAR(static_cast<double>(now), static_cast<double>(std::time(nullptr)), 1.0);
}

// Runs with a given TZ and restores the one the process had.
class LocalCalendar : public ::testing::Test {
protected:
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> saved_ =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

// POSIX zone strings, so the cases hold without the tz database installed.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST_F(LocalCalendar, DateOfAMomentFollowsTheLocalZone) {
    struct Case {
        const char* zone;
        int64_t unixSeconds;
        LocalDate date;
    };
    const Case cases[] = {
        {"UTC0", 0, {1970, 1, 1}},
        {"UTC0", 1704040200, {2023, 12, 31}},  // 2023-12-31 16:30 UTC
        {"CST-8", 1704040200, {2024, 1, 1}},   // already past midnight in China
        {"EST5", 1700000000, {2023, 11, 14}},
        {kBerlin, 1711841400, {2024, 3, 31}},  // 00:30 on the day clocks spring forward
    };
    for (const auto& c : cases) {
        UseZone(c.zone);
        EXPECT_EQ(LocalDateOf(TicksFromUnixSeconds(c.unixSeconds)), c.date) << c.zone << " " << c.unixSeconds;
    }
    UseZone("UTC0");
    EXPECT_LT(LocalDateOf(TicksFromUnixSeconds(1704040200)),
              LocalDateOf(TicksFromUnixSeconds(1704040200 + 8 * 3600)));
}

TEST_F(LocalCalendar, NextNineOClockIsTheFirstOneStrictlyLater) {
    struct Case {
        const char* zone;
        int64_t fromUnix;
        int64_t expectedUnix;
    };
    const Case cases[] = {
        {"UTC0", 1700000000, 1700038800},          // 22:13 -> tomorrow 09:00
        {"CST-8", 1700000000, 1700010000},         // 06:13 local -> today 09:00 local
        {"EST5", 1700000000, 1700056800},          // 17:13 local -> tomorrow 09:00 local
        {"UTC0", 1700038800, 1700038800 + 86400},  // exactly 09:00 -> the next day's
        {"UTC0", 1700038800 - 1, 1700038800},      // a second before
        {kBerlin, 1711796400, 1711868400},         // the night clocks spring forward: 09:00 CEST
        {kBerlin, 1729944000, 1730016000},         // the night clocks fall back: 09:00 CET
    };
    for (const auto& c : cases) {
        UseZone(c.zone);
        EXPECT_EQ(NextLocalTime(TicksFromUnixSeconds(c.fromUnix), 9), TicksFromUnixSeconds(c.expectedUnix))
            << c.zone << " " << c.fromUnix;
    }
}

TEST(FakeClock, FramesAddUpScaledGameTimeAndRealTime) {
    FakeClock clock(TicksFromUnixSeconds(1000));
    clock.Advance(0.5);
    clock.SetTimeScale(2);
    clock.Advance(0.25);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 0.25);
    EXPECT_DOUBLE_EQ(clock.Time(), 1.0);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 0.75);
    EXPECT_EQ(clock.FrameCount(), 2);
    EXPECT_EQ(clock.NowTicks(), TicksFromUnixSeconds(1000) + TicksFromSeconds(0.75));
    clock.SetTimeScale(-3);  // a negative scale would run time backwards
    clock.Advance(1);
    EXPECT_EQ(clock.DeltaTime(), 0);
    EXPECT_DOUBLE_EQ(clock.Time(), 1.0);
}

TEST(FakeClock, WallClockCanJumpOnItsOwn) {
    FakeClock clock;
    clock.SetWallTicks(kUnixEpochTicks + kTicksPerDay);
    EXPECT_EQ(clock.NowTicks(), kUnixEpochTicks);  // read once per frame
    clock.Advance(0);
    EXPECT_EQ(clock.NowTicks(), kUnixEpochTicks + kTicksPerDay);
    EXPECT_EQ(clock.Time(), 0);
}

TEST(SystemClock, SimulatedWallClockFollowsSimulatedTimeWithoutDrift) {
    const Ticks start = TicksFromUnixSeconds(1700000000);
    auto clock = SystemClock::Simulated(start, 1.0 / 60.0);
    ASSERT_TRUE(clock.IsSimulated());
    EXPECT_EQ(clock.NowTicks(), start);
    for (int i = 0; i < 60 * 3600; ++i) clock.BeginFrame();
    EXPECT_EQ(clock.NowTicks(), start + 3600 * kTicksPerSecond);
    EXPECT_EQ(clock.FrameCount(), 60 * 3600);
    EXPECT_NEAR(clock.Time(), 3600.0, 1e-6);
    EXPECT_NEAR(clock.DeltaTime(), 1.0 / 60.0, 1e-12);
}

TEST(SystemClock, LiveFrameCutsAStallShortButRealTimeKeepsIt) {
    auto clock = SystemClock::Live();
    EXPECT_FALSE(clock.IsSimulated());
    clock.BeginFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    clock.BeginFrame();
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), SystemClock::kMaxFrameDelta);
    EXPECT_GE(clock.RealtimeSinceStartup(), 0.4);
    EXPECT_EQ(clock.FrameCount(), 2);
}

}  // namespace
}  // namespace dv
