/*
 * Checks when coroutines driven by the scheduler start, resume and die. Each test starts routines
 * for a Host, advances the fake clock with Frame or Frames, then looks at captured locals or the
 * shared journal. Start runs the body at once up to its first wait, and later parts run only
 * inside a frame. A routine also depends on its owner: switching off or destroying the owner ends
 * it for good.
 */
#include <stdexcept>

#include "SchedulerFixture.h"

namespace dv {
namespace {

using test::Host;

class Routines : public test::SchedulerFixture {};

// Sets a flag when the routine's frame is destroyed with it.
struct FrameProbe {
    bool* destroyed;
    // A copy would set the flag when it died too, so the probe is built in place as a local of the
    // routine and never copied.
    ~FrameProbe() { *destroyed = true; }
};

TEST_F(Routines, RunsAtOnceUpToItsFirstWait) {
    Host& host = MakeHost();
    int step = 0;
    // The lambda is kept in a named variable because a coroutine reaches its captures through the
    // lambda object, which must outlive each resume. Calling a temporary lambda here would leave
    // the later steps with dangling captures.
    auto routine = [&]() -> Routine {
        step = 1;
        co_await WaitSeconds(1);
        step = 2;
    };
    const RoutineId id = scheduler.Start(host, routine());
    EXPECT_EQ(step, 1);
    EXPECT_TRUE(scheduler.IsRunning(id));
    // Four steps of 0.25 add up to exactly 1 in binary floating point, so the wait of one second
    // ends on the fourth frame with no rounding doubt.
    Frames(4, 0.25);
    EXPECT_EQ(step, 2);
    EXPECT_FALSE(scheduler.IsRunning(id));
}

TEST_F(Routines, WaitsResumeOnTheFirstFrameAtOrAfterTheirMoment) {
    struct Case {
        const char* name;
        double seconds;  // negative: co_await NextFrame()
        double frame;
        int expectedFrame;  // frames run before the routine has resumed
    };
    // The expected frame is the first whose total time reaches the wait. For 0.6 s at 0.25 s a
    // frame the totals are 0.25, 0.5 and 0.75, so it is frame 3. The frozen clock case leaves its
    // routine suspended and must stay last, because a later case's frames would resume it after
    // its captured locals are gone.
    const Case cases[] = {
        {"zero is the next frame", 0, 0.1, 1},
        {"negative is the next frame", -2, 0.1, 1},
        {"next frame", -1, 0.1, 1},
        {"shorter than a frame", 0.01, 0.1, 1},
        {"exactly two frames", 0.5, 0.25, 2},
        {"between frames", 0.6, 0.25, 3},
        {"a frozen clock never gets there", 0.5, 0.0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host& host = MakeHost();
        bool resumed = false;
        auto routine = [&]() -> Routine {
            // Two values are markers: -1 selects NextFrame, and -2 a real WaitSeconds with a
            // negative length of -1. Other values are passed on as they are.
            if (c.seconds == -1) {
                co_await NextFrame();
            } else {
                co_await WaitSeconds(c.seconds == -2 ? -1.0 : c.seconds);
            }
            resumed = true;
        };
        scheduler.Start(host, routine());
        int frames = 0;
        // The limit of 10 frames ends the loop for the frozen clock, whose routine never resumes
        // and is reported as -1.
        while (!resumed && frames < 10) {
            Frame(c.frame);
            ++frames;
        }
        EXPECT_EQ(resumed ? frames : -1, c.expectedFrame);
    }
}

TEST_F(Routines, WaitStartedDuringTheFramePassStillWaitsForTheNextFrame) {
    Host& host = MakeHost();
    std::vector<int64_t> frames;
    auto routine = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            // A zero wait made inside the frame pass is already due. If the same pass picked it
            // up, all three would finish in frame 1 instead of in frames 1, 2 and 3.
            co_await WaitSeconds(0);
            frames.push_back(clock.FrameCount());
        }
    };
    scheduler.Start(host, routine());
    Frames(3, 0.1);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(Routines, StopWithTheirOwnerAndNeverResume) {
    struct Case {
        const char* name;
        std::function<void(World&, Host&)> stop;
        std::function<void(World&, Host&)> restore;  // may be empty
    };
    const Case cases[] = {
        {"behaviour disabled", [](World&, Host& h) { h.SetEnabled(false); }, {}},
        {"disabled then enabled again before the wait ends", [](World&, Host& h) { h.SetEnabled(false); },
         [](World&, Host& h) { h.SetEnabled(true); }},
        {"object deactivated", [](World&, Host& h) { h.GetGameObject().SetActive(false); },
         [](World&, Host& h) { h.GetGameObject().SetActive(true); }},
        {"object destroyed", [](World& w, Host& h) { w.Destroy(&h.GetGameObject()); }, {}},
        {"behaviour destroyed", [](World& w, Host& h) { w.Destroy(&h); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host& host = MakeHost();
        int resumed = 0;
        bool frameDestroyed = false;
        auto routine = [&]() -> Routine {
            FrameProbe probe{&frameDestroyed};
            while (true) {
                co_await WaitSeconds(0.5);
                ++resumed;
            }
        };
        const RoutineId id = scheduler.Start(host, routine());
        // Two frames reach 0.5 s, so the routine has ticked once and now waits for 1.0 s. That
        // shows it was alive before being stopped.
        Frames(2, 0.25);
        ASSERT_EQ(resumed, 1);
        c.stop(world, host);
        // This moves time to 0.6 s, still short of the pending wait at 1.0 s, so the owner is back
        // on before the wait would have ended. Turning it on again must not revive the routine.
        Frame(0.1);
        // The cases that destroy something have no restore, as there is no host left to switch
        // back on.
        if (c.restore) c.restore(world, host);
        // Two more seconds would cover several waits of 0.5 s, so a surviving routine would surely
        // raise the count above 1.
        Frames(8, 0.25);
        EXPECT_EQ(resumed, 1);
        // The frame must really be destroyed, running the destructors of its locals, and not just
        // stay suspended.
        EXPECT_TRUE(frameDestroyed);
        EXPECT_FALSE(scheduler.IsRunning(id));
    }
}

TEST_F(Routines, RoutineForAnOwnerThatIsOffNeverRuns) {
    Host& host = MakeHost();
    host.SetEnabled(false);
    bool ran = false;
    auto routine = [&]() -> Routine {
        ran = true;
        // The co_return is what makes this lambda a coroutine, since it has no wait in it.
        co_return;
    };
    // Start still returns an id for an owner that is off, but that id is not running and the body
    // doesn't even reach its first line.
    EXPECT_FALSE(scheduler.IsRunning(scheduler.Start(host, routine())));
    EXPECT_FALSE(ran);
}

TEST_F(Routines, StopAndStopAllEndOnlyTheirOwn) {
    Host& a = MakeHost("A");
    Host& b = MakeHost("B");
    int ticksA = 0, ticksB = 0;
    // The counter captures nothing and takes its tally as a reference parameter, which the
    // coroutine frame keeps. One lambda can thus serve several routines with different tallies.
    auto counter = [](int& ticks) -> Routine {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    };
    const RoutineId first = scheduler.Start(a, counter(ticksA));
    scheduler.Start(a, counter(ticksA));
    const RoutineId other = scheduler.Start(b, counter(ticksB));
    Frame(0.1);
    EXPECT_EQ(ticksA, 2);
    // Ticks of A go 2, then 3 with one routine left, then stay at 3 after StopAll. B ticks in each
    // of the three frames and also ends at 3.
    scheduler.Stop(first);
    Frame(0.1);
    EXPECT_EQ(ticksA, 3);
    scheduler.StopAll(a);
    Frame(0.1);
    EXPECT_EQ(ticksA, 3);
    EXPECT_EQ(ticksB, 3);
    EXPECT_TRUE(scheduler.IsRunning(other));
}

TEST_F(Routines, RoutineThatStopsItselfIsDestroyedOnceItSuspends) {
    Host& host = MakeHost();
    RoutineId self;
    bool frameDestroyed = false, afterWait = false;
    auto routine = [&]() -> Routine {
        FrameProbe probe{&frameDestroyed};
        co_await NextFrame();
        // The routine is on the call stack here, so its frame can't be freed yet. It goes at the
        // next co_await, and the line after that wait is never reached.
        scheduler.StopAll(host);
        EXPECT_FALSE(frameDestroyed);  // still running its own body
        co_await NextFrame();
        afterWait = true;
    };
    self = scheduler.Start(host, routine());
    Frames(3, 0.1);
    EXPECT_TRUE(frameDestroyed);
    EXPECT_FALSE(afterWait);
    EXPECT_FALSE(scheduler.IsRunning(self));
}

TEST_F(Routines, ParkedRoutineResumesOnTheNextPassAfterWake) {
    Host& host = MakeHost();
    RoutineId parked;
    bool resumed = false;
    auto routine = [&]() -> Routine {
        // The callback receives the id to wake. Start runs the body up to this wait, so parked is
        // set before Start returns.
        co_await WaitForWake{[&](RoutineId id) { parked = id; }};
        resumed = true;
    };
    scheduler.Start(host, routine());
    Frames(3, 0.1);
    EXPECT_FALSE(resumed);
    scheduler.Wake(parked);
    scheduler.Wake(parked);  // a second wake of the same wait is harmless
    // Wake only marks the routine as ready. The body runs in the next frame, not inside the Wake
    // call.
    EXPECT_FALSE(resumed);
    Frame(0.1);
    EXPECT_TRUE(resumed);
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    Host& host = MakeHost();
    int other = 0;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    auto counting = [&]() -> Routine {
        for (;;) {
            co_await NextFrame();
            ++other;
        }
    };
    const RoutineId bad = scheduler.Start(host, failing());
    scheduler.Start(host, counting());
    // The exception is thrown in the first of these frames. It must not escape from Frame, nor
    // cost the other routine a tick in either frame.
    Frames(2, 0.1);
    EXPECT_FALSE(scheduler.IsRunning(bad));
    EXPECT_EQ(other, 2);
}

TEST_F(Routines, TimerEventsOfOneFrameRunInTheOrderTheyFellDue) {
    Host& host = MakeHost();
    GameObject& target = NewObject("T");
    // The name is taken by value so that it lives in the coroutine frame. A reference to the
    // caller's temporary string would dangle after the first wait.
    auto waiter = [&](double seconds, std::string name) -> Routine {
        co_await WaitSeconds(seconds);
        journal.push_back(name);
    };
    scheduler.Start(host, waiter(1.0, "wait 1.0"));
    scheduler.Move(target, {1, 0}, 0.9).OnComplete(nullptr, [&] { journal.push_back("tween 0.9"); });
    scheduler.Start(host, waiter(0.95, "wait 0.95"));
    Frame(0.5);
    // The total goes from 0.5 to 1.1 s, so all three events fall due in this one frame. They must
    // run by due time, 0.9, 0.95, 1.0, although the 1.0 wait was started first.
    Frame(0.6);
    EXPECT_EQ(journal, (std::vector<std::string>{"tween 0.9", "wait 0.95", "wait 1.0"}));
}

TEST_F(Routines, AwaitingATweenResumesWhenItCompletesOrIsKilled) {
    Host& host = MakeHost();
    GameObject& target = NewObject("T");
    Tween slow = scheduler.Move(target, {0, 5}, 10);
    auto routine = [&]() -> Routine {
        co_await scheduler.Move(target, {1, 0}, 0.5);
        journal.push_back("moved " + std::to_string(target.GetTransform().Position().x));
        co_await slow;
        journal.push_back("slow ended");
        co_await slow;  // already over: no wait at all
        journal.push_back("again");
    };
    scheduler.Start(host, routine());
    // The half-second move ends on the second frame. The third shows that the routine is still
    // held by the ten-second tween.
    Frames(3, 0.25);
    EXPECT_EQ(journal, (std::vector<std::string>{"moved 1.000000"}));
    slow.Kill();
    Frame(0.25);
    // Killing a tween releases its waiter just as completing it does. Both entries come in one
    // frame because awaiting a finished tween doesn't suspend.
    EXPECT_EQ(journal, (std::vector<std::string>{"moved 1.000000", "slow ended", "again"}));
}

TEST_F(Routines, ChainOfInstantTweensTakesOneStepAFrame) {
    Host& host = MakeHost();
    GameObject& target = NewObject("T");
    int loops = 0;
    auto routine = [&]() -> Routine {
        for (;;) {
            // Even a tween of zero length must suspend until a frame. If it finished on the spot,
            // this endless loop would never give control back to Start.
            co_await scheduler.LocalMove(target, {1, 0}, 0);
            ++loops;
        }
    };
    scheduler.Start(host, routine());
    Frames(5, 0.1);
    EXPECT_EQ(loops, 5);
}

}  // namespace
}  // namespace dv
