// The manager skill's clock: state and time left read from the saved start stamp.
#include <gtest/gtest.h>

#include "ProductionTables.h"
#include "model/ManagerSkillClock.h"
#include "model/ManagerSkillEffects.h"

namespace dv::test {
namespace {

// A fixed present is handed to each call, so no result depends on the machine's clock.
constexpr Ticks kNow = TicksFromUnixSeconds(1'800'000'000);

Ticks SecondsAgo(double seconds) {
    return kNow - TicksFromSeconds(seconds);
}

class ManagerSkillClockTest : public ModelTest {};

// Both limits belong to the earlier state. With 30 s of run and 60 s of rest, exactly 30 s elapsed
// is still Active with 0 left, one tick more is Cooldown, exactly 90 s is still Cooldown with 0
// left, and only later is it Ready. A stamp 500 s in the future counts as no time elapsed, giving
// 30 s left and not 530.
TEST_F(ManagerSkillClockTest, StateAndTimeLeftFollowTheStartStamp) {
    struct Case {
        const char* name;
        Ticks startedAt;
        ManagerSkillTimes times;
        EffectState state;
        double remaining;
    };
    const ManagerSkillTimes t30_60{30, 60};
    const Case cases[] = {
        {"never started", 0, t30_60, EffectState::Ready, 0},
        {"just started", kNow, t30_60, EffectState::Active, 30},
        {"10 s in", SecondsAgo(10), t30_60, EffectState::Active, 20},
        {"at the last moment of the run", SecondsAgo(30), t30_60, EffectState::Active, 0},
        {"a moment past the run", SecondsAgo(30) - 1, t30_60, EffectState::Cooldown, 60},
        {"resting", SecondsAgo(50), t30_60, EffectState::Cooldown, 40},
        {"at the end of the rest", SecondsAgo(90), t30_60, EffectState::Cooldown, 0},
        {"rested", SecondsAgo(100), t30_60, EffectState::Ready, 0},
        {"days ago", SecondsAgo(3 * 86400.0), t30_60, EffectState::Ready, 0},
        {"no rest: ready right after the run", SecondsAgo(30.5), {30, 0}, EffectState::Ready, 0},
        {"clock set back: counts from now", kNow + TicksFromSeconds(500), t30_60, EffectState::Active, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ManagerSkillReading r = ReadManagerSkill(c.startedAt, kNow, c.times);
        EXPECT_EQ(r.state, c.state);
        // The case one tick past the run has a tick less than 60 s left, so the tolerance must be
        // wider than a tick.
        EXPECT_NEAR(r.remainingSeconds, c.remaining, 1e-6);
    }
}

// Stopping a running skill ends it at once and rests it for the whole
// cooldown, fractional active times included.
TEST_F(ManagerSkillClockTest, StoppingARunningSkillStartsItsWholeCooldownNow) {
    struct Case {
        const char* name;
        double active;
        double startedSecondsAgo;
    };
    const Case cases[] = {
        {"whole active time", 30, 10},
        {"fractional active time", 34.5, 34.2},
        {"just started", 30, 0},
        {"at the last moment of the run", 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ManagerSkillTimes times{c.active, 60};
        // Stopping yields no separate state, only an earlier start stamp that later readings
        // interpret as usual. The stamp must lie just over the active time in the past: exactly 30
        // s back would still read Active. Rounding to whole seconds would fail for 34.5 s, as 34
        // leaves the skill running and 35 takes half a second off the rest.
        const Ticks stopped = StopManagerSkill(SecondsAgo(c.startedSecondsAgo), kNow, times);
        const ManagerSkillReading r = ReadManagerSkill(stopped, kNow, times);
        EXPECT_EQ(r.state, EffectState::Cooldown);
        EXPECT_NEAR(r.remainingSeconds, 60, 1e-6);
        // A second later the rest has run a second, as though the skill had ended on time.
        EXPECT_NEAR(ReadManagerSkill(stopped, kNow + kTicksPerSecond, times).remainingSeconds, 59, 1e-6);
    }
}

// The three stamps read as never started, resting and rested. Moving the resting one would
// lengthen its rest, from the 40 s left after 50 s back to the full 60.
TEST_F(ManagerSkillClockTest, StoppingASkillThatIsNotRunningKeepsItsStamp) {
    const ManagerSkillTimes times{30, 60};
    // Ticks{0} gives the list a single element type; a plain 0 beside Ticks values could not be
    // deduced.
    for (const Ticks startedAt : {Ticks{0}, SecondsAgo(50), SecondsAgo(100)}) {
        SCOPED_TRACE(startedAt);
        EXPECT_EQ(StopManagerSkill(startedAt, kNow, times), startedAt);
    }
}

// Boosts are percentages of the row's own times: 30 × 1.15 = 34.5 and 300 × 0.9 = 270. A cooldown
// boost of 150 would give −150 s, so the result stops at 0.
TEST_F(ManagerSkillClockTest, LaboratoryBoostsStretchTheRunAndShortenTheRest) {
    ManagerEntity::Param row;
    row.ActiveTime = 30;
    row.Cooldown = 300;
    struct Case {
        const char* name;
        double duration;
        double cooldown;
        ManagerSkillTimes expected;
    };
    const Case cases[] = {
        {"no boosts", 0, 0, {30, 300}},
        {"15 % longer, 10 % shorter rest", 15, 10, {34.5, 270}},
        {"cooldown boost 100: no rest", 0, 100, {30, 0}},
        {"cooldown boost past 100 never rests a negative time", 0, 150, {30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ManagerSkillTimes times = ManagerSkillTimes::Of(&row, c.duration, c.cooldown);
        EXPECT_DOUBLE_EQ(times.activeSeconds, c.expected.activeSeconds);
        EXPECT_DOUBLE_EQ(times.cooldownSeconds, c.expected.cooldownSeconds);
    }
    // Without a manager row both times are 0, whatever the boosts.
    const ManagerSkillTimes none = ManagerSkillTimes::Of(nullptr, 15, 10);
    EXPECT_EQ(none.activeSeconds, 0);
    EXPECT_EQ(none.cooldownSeconds, 0);
}

// The laboratory's percentages count only for their own station.
TEST_F(ManagerSkillClockTest, TheStationsBoostsApplyToItsManagersOnly) {
    ManagerEntity::Param row;
    row.ActiveTime = 60;
    row.Cooldown = 450;
    auto& lab = ManagerSkillEffects::Instance();
    // The boosts are stored per station, indexed by the ManagerArea value. The overload of Of that
    // takes an area reads them from here, while the one tested above gets its percentages as
    // arguments.
    lab.ManagerEffectDurationBoost[static_cast<int>(ManagerArea::Elevator)] = 50;
    lab.ManagerCooldownBoost[static_cast<int>(ManagerArea::Elevator)] = 20;
    const ManagerSkillTimes elevator = ManagerSkillTimes::Of(&row, ManagerArea::Elevator);
    // 60 × 1.5 = 90 and 450 × 0.8 = 360.
    EXPECT_DOUBLE_EQ(elevator.activeSeconds, 90);
    EXPECT_DOUBLE_EQ(elevator.cooldownSeconds, 360);
    for (const ManagerArea other : {ManagerArea::Corridor, ManagerArea::Ground}) {
        const ManagerSkillTimes times = ManagerSkillTimes::Of(&row, other);
        EXPECT_DOUBLE_EQ(times.activeSeconds, 60);
        EXPECT_DOUBLE_EQ(times.cooldownSeconds, 450);
    }
}

}  // namespace
}  // namespace dv::test
