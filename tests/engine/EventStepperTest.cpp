// A run nobody watches steps from one moment something happens to the next;
// everything the game sees must be what single 1/60 s frames would have shown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/EventStepper.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv {
namespace {

using Journal = std::vector<std::string>;

// A simulated clock, a world and its scheduler: the headless game's parts.
struct HeadlessRun {
    SystemClock clock = SystemClock::Simulated(kUnixEpochTicks, kFrameSeconds);
    World world;
    Scheduler scheduler{clock};
    EventStepper stepper{kFrameSeconds};
    Journal journal;
    int steps = 0;

    HeadlessRun() {
        world.CreateScene("Test");
        scheduler.Attach(world);
    }
    ~HeadlessRun() { scheduler.Detach(); }

    // Stamped with the game time routines and tweens run on.
    void Note(const std::string& what) { journal.push_back(what + " t=" + std::to_string(scheduler.Now())); }
    void Step(int64_t frames) {
        clock.BeginFrames(frames);
        world.Step(clock.DeltaTime());
        ++steps;
    }
    // To `seconds` of game time, one frame a step or as the stepper plans.
    void Play(double seconds, bool jump) {
        const auto last = static_cast<int64_t>(std::llround(seconds / kFrameSeconds));
        while (clock.FrameCount() < last)
            Step(jump ? stepper.Next(world, scheduler, clock.FrameCount(), last * kFrameSeconds) : 1);
    }
};

// Wants a frame of its own at set times.
class Counter : public Behaviour {
public:
    std::function<void(const std::string&)> note;
    std::vector<double> wakes;  // game times, earliest first

protected:
    void Update() override {
        while (!wakes.empty() && Scheduler::Of(GetWorld()).Now() >= wakes.front()) {
            note("wake " + std::to_string(wakes.front()));
            wakes.erase(wakes.begin());
        }
    }
    double NextFrameNeeded(double) override { return wakes.empty() ? kNoFrameNeeded : wakes.front(); }
};

class Host : public Behaviour {};

// Acts every `every` frames, counting the frames each step stands for, as the
// investor's button does.
class FrameCounter : public Behaviour {
public:
    const Clock* clock = nullptr;
    int64_t every = 0;
    int64_t counted = 0;
    std::vector<int64_t> actedAt;  // clock frames

protected:
    void Update() override {
        counted += clock->FramesThisStep();
        if (counted < every) return;
        counted = 0;
        actedAt.push_back(clock->FrameCount());
    }
    double NextFrameNeeded(double now) override {
        return now + static_cast<double>(every - counted) * kFrameSeconds;
    }
};

Routine Worker(Scheduler& scheduler, GameObject& self, HeadlessRun& run, std::string name, double pace) {
    for (int trip = 0; trip < 4; ++trip) {
        co_await WaitSeconds(pace);
        run.Note(name + " dug");
        co_await scheduler.LocalMove(self, {trip % 2 ? 0.f : 3.f, 0, 0}, pace * 0.7);
        run.Note(name + " walked to " + std::to_string(self.GetTransform().LocalPosition().x));
        co_await WaitSeconds(0);
        run.Note(name + " next frame");
    }
}

// Workers on their own rhythms (none a whole number of frames), a behaviour
// that wakes at set moments and a sequence with a callback started midway.
void Scenario(HeadlessRun& run) {
    GameObject& object = *run.world.CreateObject("Mine");
    auto* host = object.AddComponent<Host>();
    auto* counter = object.AddComponent<Counter>();
    counter->note = [&run](const std::string& what) { run.Note(what); };
    counter->wakes = {1.0, 2.5, 7.25};
    const double paces[] = {0.37, 0.81, 1.3};
    for (int i = 0; i < 3; ++i) {
        GameObject& digger = *run.world.CreateObject("Digger" + std::to_string(i));
        run.scheduler.Start(*host, Worker(run.scheduler, digger, run, "digger " + std::to_string(i), paces[i]));
    }
    run.scheduler.Start(*host, [](HeadlessRun& run, Host& host) -> Routine {
        co_await WaitSeconds(3.3);
        run.scheduler.NewSequence(&host)
            .AppendInterval(0.45)
            .AppendCallback(&host, [&run] { run.Note("sequence callback"); })
            .AppendInterval(0.2);
        run.Note("sequence started");
    }(run, *host));
}

TEST(EventStepper, JumpsGiveWhatSingleFramesGive) {
    HeadlessRun single, jumped;
    Scenario(single);
    Scenario(jumped);
    single.Play(10, false);
    jumped.Play(10, true);
    EXPECT_EQ(jumped.journal, single.journal);
    EXPECT_EQ(jumped.clock.FrameCount(), single.clock.FrameCount());
    EXPECT_NEAR(jumped.clock.Time(), 10.0, 1e-12);
    // Each waiting moment costs a step or two, not the frames between.
    EXPECT_EQ(single.steps, 600);
    EXPECT_LT(jumped.steps, 100);
}

// Reads where a gliding object is when it wakes, before the frame's own
// tween pass, as the bot's look and a tap's hit test do.
class Watcher : public Behaviour {
public:
    std::function<void(const std::string&)> note;
    GameObject* watched = nullptr;
    std::vector<double> wakes;

protected:
    void Update() override {
        if (wakes.empty() || Scheduler::Of(GetWorld()).Now() < wakes.front()) return;
        wakes.erase(wakes.begin());
        note("saw x=" + std::to_string(watched->GetTransform().LocalPosition().x));
    }
    double NextFrameNeeded(double) override { return wakes.empty() ? kNoFrameNeeded : wakes.front(); }
};

TEST(EventStepper, AFrameAfterAJumpSeesPlayingTweensWhereTheFrameBeforeLeftThem) {
    HeadlessRun single, jumped;
    for (HeadlessRun* run : {&single, &jumped}) {
        GameObject& glider = *run->world.CreateObject("Glider");
        auto* watcher = run->world.CreateObject("Watcher")->AddComponent<Watcher>();
        watcher->note = [run](const std::string& what) { run->Note(what); };
        watcher->watched = &glider;
        // Mid-glide, at its very end and after it.
        watcher->wakes = {0.5, 1.25, 1.8, 3.0};
        run->scheduler.LocalMove(glider, {60, 0, 0}, 2.0);
    }
    single.Play(4, false);
    jumped.Play(4, true);
    EXPECT_EQ(jumped.journal, single.journal);
    EXPECT_EQ(single.journal.size(), 4u);
    EXPECT_LT(jumped.steps, 20);
}

TEST(EventStepper, StopsOnTheFrameAWakeFallsInAndThenTakesASingleFrame) {
    struct Case {
        double wake;
        double until;
        int64_t frames;  // of the first step
    };
    // A wake on a frame's time, between two frames, and an outside event before either.
    for (const Case c : {Case{1.0, 100, 60}, Case{1.01, 100, 61}, Case{1.0, 0.5, 30}}) {
        SCOPED_TRACE(c.wake);
        HeadlessRun run;
        auto* counter = run.world.CreateObject("C")->AddComponent<Counter>();
        counter->note = [](const std::string&) {};
        run.Step(1);  // its Start
        counter->wakes = {c.wake};
        const int64_t first = run.stepper.Next(run.world, run.scheduler, run.clock.FrameCount(), c.until);
        EXPECT_EQ(first, c.frames - 1);
        run.Step(first);
        EXPECT_EQ(run.clock.FramesThisStep(), c.frames - 1);
        EXPECT_EQ(run.stepper.Next(run.world, run.scheduler, run.clock.FrameCount(), c.until), 1);
    }
}

// "Now plus n frames" may come out a rounding error past frame n's own time;
// the step must still stop on frame n, not one later.
TEST(EventStepper, AWakeCountedInFramesLandsOnItsFrameDespiteRounding) {
    constexpr int64_t kEvery = 10801;
    int64_t start = 1;
    while (start * kFrameSeconds + kEvery * kFrameSeconds <= (start + kEvery) * kFrameSeconds) ++start;
    HeadlessRun single, jumped;
    for (HeadlessRun* run : {&single, &jumped}) {
        run->Step(start);
        auto* counter = run->world.CreateObject("Investor")->AddComponent<FrameCounter>();
        counter->clock = &run->clock;
        counter->every = kEvery;
    }
    single.Play((start + 3 * kEvery + 5) * kFrameSeconds, false);
    jumped.Play((start + 3 * kEvery + 5) * kFrameSeconds, true);
    const auto acted = [](HeadlessRun& run) { return run.world.FindObjectOfType<FrameCounter>()->actedAt; };
    EXPECT_EQ(acted(jumped), acted(single));
    EXPECT_EQ(acted(single).size(), 3u);
}

TEST(SimulatedClock, AStepOverManyFramesKeepsTheFrameGrid) {
    SystemClock stepped = SystemClock::Simulated(kUnixEpochTicks, kFrameSeconds);
    SystemClock jumped = SystemClock::Simulated(kUnixEpochTicks, kFrameSeconds);
    for (int i = 0; i < 7919; ++i) stepped.BeginFrame();
    jumped.BeginFrames(7000);
    jumped.BeginFrames(919);
    EXPECT_EQ(jumped.FrameCount(), 7919);
    EXPECT_EQ(jumped.FramesThisStep(), 919);
    EXPECT_EQ(jumped.Time(), stepped.Time());
    EXPECT_EQ(jumped.NowTicks(), stepped.NowTicks());
    EXPECT_DOUBLE_EQ(jumped.DeltaTime(), 919 * kFrameSeconds);
    // Frame times inside the step, and the first frame at or after a moment.
    EXPECT_EQ(jumped.TimeOfFrame(7500), 7500 * kFrameSeconds);
    EXPECT_EQ(jumped.FrameAt(7500 * kFrameSeconds), 7500);
    EXPECT_EQ(jumped.FrameAt(7500 * kFrameSeconds + 1e-9), 7501);
    EXPECT_EQ(jumped.FrameAt(std::numeric_limits<double>::infinity()), INT64_MAX);
}

}  // namespace
}  // namespace dv
