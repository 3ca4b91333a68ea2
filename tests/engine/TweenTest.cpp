/*
 * Tests the scheduler's tweens and sequences by stepping a clock by hand and comparing values,
 * callbacks and handle states with worked numbers. Tests create tweens through the fixture's
 * scheduler, run frames up to a chosen game time, then read what the setters wrote. The float
 * tweens mostly read and write the single `value` held by the fixture, so tests that run several
 * cases reset it and add the case's start time to their sample times. Time only moves forward, so
 * checks must come in time order.
 */
#include <tweeny/easing.h>
#include <cstdint>
#include <memory>

#include "SchedulerFixture.h"

namespace dv {
namespace {

// The getter and setter that Float() builds both capture `this`, so all tweens made with it in one
// test act on the same `value`. Two of them running at once would overwrite each other.
class Tweens : public test::SchedulerFixture {
protected:
    // A float tween on `value`, owned by `owner`.
    Tween Float(const Object* owner, float to, double duration) {
        return scheduler.To<float>(
            owner, [this] { return value; }, [this](const float& v) { value = v; }, to, duration);
    }
    // Frames until game time reaches `t`, then the value. Steps of 1/8 s keep
    // the clock's sums exact for the times the tests use.
    float At(double t, double step = 0.125) {
        while (clock.Time() + step <= t) Frame(step);
        // A shorter last frame lands on `t` when it is not a whole number of steps away. If the
        // clock has already reached `t`, no frame runs and the current value comes back.
        if (clock.Time() < t) Frame(t - clock.Time());
        return value;
    }
    float value = 0;
    test::Host& host = MakeHost();
};

struct Sample {
    double time;
    float value;
};

// Samples must be in rising time order: At() cannot go back, so an earlier time would just return
// the present value.
void ExpectSamples(const std::vector<Sample>& samples, const std::function<float(double)>& at) {
    for (const auto& s : samples) EXPECT_NEAR(at(s.time), s.value, 1e-4) << "at " << s.time;
}

TEST_F(Tweens, TransformTweensReachTheirTargetsLinearly) {
    GameObject& o = NewObject();
    o.GetTransform().SetLocalPosition({1, 1});
    scheduler.Move(o, {3, 5}, 1.0);
    scheduler.Scale(o, {2, 3}, 1.0);
    scheduler.Rotate(o, 360, 1.0);
    // Half of the one-second tweens: x (1 + 3) / 2 = 2, y (1 + 5) / 2 = 3, scale (1 + 2) / 2 =
    // 1.5.
    Frames(2, 0.25);
    EXPECT_NEAR(o.GetTransform().Position().x, 2, 1e-5);
    EXPECT_NEAR(o.GetTransform().Position().y, 3, 1e-5);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.5, 1e-5);
    EXPECT_NEAR(o.GetTransform().LocalRotation(), 180, 1e-3);
    // Runs on to 1.25 s, past the end. The exact comparisons below need the targets themselves,
    // with no overshoot, and a rotation of 360 that is not wrapped to 0.
    Frames(3, 0.25);
    EXPECT_EQ(o.GetTransform().Position(), (Vector3{3, 5}));
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vector2{2, 3}));
    EXPECT_EQ(o.GetTransform().LocalRotation(), 360);
    EXPECT_EQ(scheduler.PlayingTweens(), 0u);
}

TEST_F(Tweens, LocalMoveFollowsTheParent) {
    GameObject& parent = NewObject("P");
    GameObject& child = *world.CreateObject("C", &parent);
    parent.GetTransform().SetLocalPosition({10, 0});
    scheduler.LocalMove(child, {2, 0}, 1.0);
    Frames(4, 0.25);
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vector3{2, 0}));
    // The tween only writes the local position; the parent's 10 is added on top: 10 + 2 = 12.
    EXPECT_NEAR(child.GetTransform().Position().x, 12, 1e-5);
}

TEST_F(Tweens, RelativeTweensEndAtAnOffsetFromWhereTheyStart) {
    GameObject& o = NewObject();
    o.GetTransform().SetLocalPosition({1, 1});
    value = 3;
    Sequence s = scheduler.NewSequence(&host);
    // The second move starts where the first one ends.
    s.Append(scheduler.LocalMove(o, {0, 2}, 0.5).SetRelative())
        .Append(scheduler.LocalMove(o, {1, 0}, 0.5).SetRelative());
    // With SetRelative() the 2 is an offset, so the tween ends at 3 + 2 = 5.
    Float(&host, 2, 1.0).SetRelative();
    At(1.0);
    // (1, 1) goes to (1, 3) and then to (2, 3). Had the second move read its start when it was
    // created, it would have ended at (2, 1).
    EXPECT_EQ(o.GetTransform().LocalPosition(), (Vector3{2, 3}));
    EXPECT_EQ(value, 5);
}

TEST_F(Tweens, KillTweensOfEndsEveryTweenOfThatOwnerOnly) {
    GameObject& a = NewObject("A");
    GameObject& b = NewObject("B");
    bool aCompleted = false;
    scheduler.LocalMove(a, {1, 0}, 1.0);
    scheduler.Scale(a, {2, 2}, 1.0).OnComplete(nullptr, [&] { aCompleted = true; });
    scheduler.LocalMove(b, {1, 0}, 1.0);
    At(0.5);
    // The `true` asks for completion: both tweens of `a` jump from halfway to their targets and
    // OnComplete runs.
    scheduler.KillTweensOf(a, true);
    EXPECT_EQ(a.GetTransform().LocalPosition(), (Vector3{1, 0}));
    EXPECT_EQ(a.GetTransform().LocalScale(), (Vector2{2, 2}));
    EXPECT_TRUE(aCompleted);
    EXPECT_EQ(scheduler.PlayingTweens(), 1u);
    // Without the flag the tween stops where it is, halfway to 1.
    scheduler.KillTweensOf(b);
    EXPECT_NEAR(b.GetTransform().LocalPosition().x, 0.5, 1e-5);
    EXPECT_EQ(scheduler.PlayingTweens(), 0u);
}

TEST_F(Tweens, EasingComesFromTheCurve) {
    Float(&host, 1, 1.0).SetEase(Ease::OutBounce);
    EXPECT_NEAR(At(0.5), tweeny::easing::bounceOut.run(0.5f, 0.f, 1.f), 1e-5);
    // The clock is already at 0.5, so this runs no frame. The literal pins the curve independently
    // of the library call above: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
    EXPECT_NEAR(At(0.5), 0.7656, 1e-4);
    EXPECT_EQ(At(1.0), 1.f);
}

TEST_F(Tweens, DelayedTweenReadsItsStartWhenItStarts) {
    value = 0;
    bool done = false;
    Float(&host, 10, 1.0).SetDelay(0.5).OnComplete(&host, [&] { done = true; });
    Frame(0.25);
    EXPECT_EQ(value, 0);
    value = 4;  // something else moves the value before the tween starts
    // The tween starts at 0.5 s from 4, not from the 0 it was created with, so halfway it is at 4
    // + (10 - 4) / 2 = 7.
    EXPECT_NEAR(At(1.0), 7, 1e-4);
    EXPECT_FALSE(done);
    EXPECT_EQ(At(1.5), 10);
    EXPECT_TRUE(done);
}

TEST_F(Tweens, LoopsRestartAndYoyo) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<Sample> samples;
        bool completes;
    };
    // Whole loops are counted off first and the rest is the place in the current loop. Restart at
    // 1.25 s is 0.25 into the second loop, so 2.5. Yoyo at 1.25 s is 0.25 into a backward loop, so
    // 7.5, and at 11.75 s it is 0.75 into the backward twelfth loop, so 2.5. A finished Restart
    // rests on 10 and does not wrap to 0.
    const Case cases[] = {
        {"restart x3", 3, LoopType::Restart, {{0.5, 5}, {1.25, 2.5}, {2.75, 7.5}, {3.0, 10}}, true},
        {"yoyo x2 ends where it began",
         2,
         LoopType::Yoyo,
         {{0.5, 5}, {1.0, 10}, {1.25, 7.5}, {2.0, 0}},
         true},
        {"yoyo x3", 3, LoopType::Yoyo, {{1.5, 5}, {2.5, 5}, {3.0, 10}}, true},
        {"endless yoyo",
         -1,
         LoopType::Yoyo,
         {{0.5, 5}, {1.5, 5}, {2.0, 0}, {10.25, 2.5}, {11.75, 2.5}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        // The clock keeps running from case to case, so sample times count from here.
        const double start = clock.Time();
        bool completed = false;
        Tween t =
            Float(&host, 10, 1.0).SetLoops(c.loops, c.type).OnComplete(&host, [&] { completed = true; });
        ExpectSamples(c.samples, [&](double time) { return At(start + time); });
        // Goes past the last sample, so a finite tween has surely finished and an endless one has
        // had the chance to end wrongly.
        Frame(0.5);
        EXPECT_EQ(completed, c.completes);
        EXPECT_EQ(t.IsActive(), !c.completes);
        // Stops the endless case, which would otherwise go on writing to `value`.
        t.Kill();
    }
}

TEST_F(Tweens, KillLeavesTheValueAndSkipsOnCompleteUnlessAskedToComplete) {
    struct Case {
        int loops;
        bool complete;
        float expected;
        bool onComplete;
    };
    const Case cases[] = {
        {1, false, 2.5, false},
        {1, true, 10, true},
        {-1, true, 0, true},  // endless yoyo at 1.25 s: the current (backward) loop ends at the start
    };
    for (const auto& c : cases) {
        value = 0;
        const double start = clock.Time();
        bool completed = false;
        // The single loop lasts 4 s, so one second in it is at 10 / 4 = 2.5. The endless one has
        // loops of 1 s and is killed while moving back down at 7.5.
        Tween t = Float(&host, 10, c.loops == 1 ? 4.0 : 1.0)
                      .SetLoops(c.loops, LoopType::Yoyo)
                      .OnComplete(&host, [&] { completed = true; });
        At(start + (c.loops == 1 ? 1.0 : 1.25));
        t.Kill(c.complete);
        EXPECT_NEAR(value, c.expected, 1e-4) << c.complete;
        // Two more seconds show that a killed tween writes nothing further.
        Frames(4, 0.5);
        EXPECT_NEAR(value, c.expected, 1e-4);
        EXPECT_EQ(completed, c.onComplete);
        EXPECT_FALSE(t.IsActive());
        t.Kill(true);  // a dead handle does nothing
        // In the first case `completed` is still false here, so a callback run through the dead
        // handle would show.
        EXPECT_EQ(completed, c.onComplete);
    }
}

TEST_F(Tweens, PausedTimeDoesNotCount) {
    Tween t = Float(&host, 10, 1.0);
    EXPECT_NEAR(At(0.5), 5, 1e-4);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_NEAR(At(3.0), 5, 1e-4);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    // Half a second was played before the pause and a quarter after it, so 0.75 of the way; the
    // 2.5 s in between are not counted.
    EXPECT_NEAR(At(3.25), 7.5, 1e-4);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(At(3.5), 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, PausedDuringItsDelayKeepsTheRestOfTheDelay) {
    Tween t = Float(&host, 10, 1.0).SetDelay(1.0);
    At(0.5);
    t.Pause();
    At(5.0);
    t.Play();
    // Half of the delay was used up before the pause, so the other half runs from 5.0 to 5.5 and
    // the tween only starts then.
    EXPECT_EQ(At(5.5), 0);
    EXPECT_NEAR(At(6.0), 5, 1e-4);
}

TEST_F(Tweens, TweenOfAGoneOwnerIsDroppedSilently) {
    auto owner = std::make_unique<test::Host>();  // a bare object, not in the world
    int sets = 0;
    bool completed = false;
    // The completion callback has no owner, so it cannot be skipped on an owner's account; if it
    // stays silent, the tween itself was dropped.
    Tween t = scheduler
                  .To<float>(
                      owner.get(), [] { return 0.f; }, [&](const float&) { ++sets; }, 1.f, 1.0)
                  .OnComplete(nullptr, [&] { completed = true; });
    GameObject& o = NewObject();
    Tween moving = scheduler.Move(o, {5, 0}, 1.0);
    Frame(0.25);
    ASSERT_GT(sets, 0);
    ASSERT_EQ(scheduler.PlayingTweens(), 2u);
    const int setsBefore = sets;
    owner.reset();
    world.Destroy(&o);
    // Two seconds, well past the point where both tweens would have completed.
    Frames(8, 0.25);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(moving.IsActive());
    EXPECT_EQ(scheduler.PlayingTweens(), 0u);
}

TEST_F(Tweens, CallbackOfAGoneOwnerIsNotCalled) {
    auto listener = std::make_unique<test::Host>();
    bool called = false;
    // The tween belongs to `host` and the callback to `listener`. Losing the listener silences the
    // callback but the tween still runs to its end.
    Float(&host, 1, 0.5).OnComplete(listener.get(), [&] { called = true; });
    listener.reset();
    Frames(3, 0.25);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(called);
}

TEST_F(Tweens, SequencePlaysItsItemsOnOneTimeline) {
    float other = 0;
    std::vector<std::pair<std::string, double>> events;
    // `what` is copied into the returned lambda because the parameter is gone once note() returns;
    // `events` outlives the calls and is taken by reference.
    auto note = [&](std::string what) { return [&, what] { events.push_back({what, clock.Time()}); }; };
    Sequence s = scheduler.NewSequence(&host);
    s.Append(Float(&host, 10, 1.0))                   // 0 .. 1
        .AppendInterval(0.5)                          // 1 .. 1.5
        .AppendCallback(&host, note("callback"))      // at 1.5
        .Append(Float(&host, 0, 0.5).SetDelay(0.25))  // 1.75 .. 2.25
        .Join(scheduler.To<float>(
            &host, [&] { return other; }, [&](const float& v) { other = v; }, 4.f, 1.0));  // 1.75 .. 2.75
    // The sequence lasts until its latest item ends, here the joined tween at 2.75, not the last
    // appended one at 2.25.
    s.OnComplete(&host, note("complete"));
    ExpectSamples({{0.5, 5}, {1.0, 10}, {1.5, 10}, {1.75, 10}, {2.0, 5}, {2.25, 0}},
                  [&](double t) { return At(t); });
    // The joined tween starts at 1.75, after the delay of the tween it joins, so at 2.25 it is
    // halfway to 4.
    EXPECT_NEAR(other, 2, 1e-4);
    At(2.75);
    EXPECT_EQ(other, 4);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, "callback");
    // The 1/8 s steps put a frame exactly on 1.5 s, which allows so tight a tolerance.
    EXPECT_NEAR(events[0].second, 1.5, 1e-9);
    EXPECT_EQ(events[1].first, "complete");
    EXPECT_NEAR(events[1].second, 2.75, 1e-9);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, CallbacksPassedInOneLongFrameRunInTimelineOrder) {
    std::vector<std::string> order;
    Sequence s = scheduler.NewSequence();
    s.AppendCallback(nullptr, [&] { order.push_back("start"); })
        .Append(Float(&host, 1, 0.1))
        .AppendCallback(nullptr, [&] { order.push_back("middle " + std::to_string(value)); })
        .AppendInterval(0.1)
        .AppendCallback(nullptr, [&] { order.push_back("end"); });
    s.OnComplete(nullptr, [&] { order.push_back("complete"); });
    Frame(1.0);
    // "middle" reads 1.000000 because the tween's end value is written before the callback behind
    // it runs, even though a single frame passes both.
    EXPECT_EQ(order, (std::vector<std::string>{"start", "middle 1.000000", "end", "complete"}));
}

TEST_F(Tweens, LoopingSequenceRunsItsCallbacksEveryLoop) {
    struct Case {
        LoopType type;
        int expectedStarts, expectedEnds;
        float valueAtEnd;
    };
    // Three loops of: callback at 0, tween 0 -> 10 over 1 s, callback at 1.
    const Case cases[] = {
        {LoopType::Restart, 3, 3, 10},
        // Yoyo runs a callback each time the playhead passes it, either way, and a
        // turning point counts once: start, end | start (going back) | end.
        {LoopType::Yoyo, 2, 2, 10},
    };
    for (const auto& c : cases) {
        value = 0;
        const double start = clock.Time();
        int starts = 0, ends = 0;
        Sequence s = scheduler.NewSequence(&host);
        s.AppendCallback(&host, [&] { ++starts; }).Append(Float(&host, 10, 1.0)).AppendCallback(&host, [&] {
            ++ends;
        });
        s.SetLoops(3, c.type);
        if (c.type == LoopType::Restart) {
            // Half a second into the second loop, which began again from 0.
            EXPECT_NEAR(At(start + 1.5), 5, 1e-4);
        } else {
            // A quarter of a second into the backward loop: 10 - 2.5 = 7.5.
            EXPECT_NEAR(At(start + 1.25), 7.5, 1e-4);
        }
        At(start + 3.5);
        EXPECT_EQ(starts, c.expectedStarts);
        EXPECT_EQ(ends, c.expectedEnds);
        EXPECT_EQ(value, c.valueAtEnd);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(Tweens, NestedSequencePlaysBackwardsInsideAYoyo) {
    Sequence inner = scheduler.NewSequence(&host);
    inner.Append(Float(&host, 10, 1.0));
    int marks = 0;
    Sequence outer = scheduler.NewSequence(&host);
    outer.Insert(0.5, inner).InsertCallback(0.25, &host, [&] { ++marks; });  // 1.5 s long
    outer.SetLoops(2, LoopType::Yoyo);
    // The outer loop turns at 1.5 s. At 2.0 s its playhead is back at 1.0, which is 0.5 into
    // `inner`, so 5; at 2.5 s it reaches the start of `inner`.
    ExpectSamples({{0.25, 0}, {1.0, 5}, {1.5, 10}, {2.0, 5}, {2.5, 0}}, [&](double t) { return At(t); });
    EXPECT_EQ(marks, 1);
    // The way back passes the mark's 0.25 at 3.0 - 0.25 = 2.75 s.
    At(3.0);
    EXPECT_EQ(marks, 2);  // passed again on the way back
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Tweens, KilledSequenceTakesItsTweensAlong) {
    Tween inner = Float(&host, 10, 1.0);
    Sequence s = scheduler.NewSequence(&host);
    s.Append(inner);
    At(0.5);
    EXPECT_TRUE(inner.IsPlaying());
    // Once appended, the tween is driven by the sequence, so its own handle's Kill() has no
    // effect.
    inner.Kill();  // only the sequence can be killed
    EXPECT_TRUE(inner.IsActive());
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_NEAR(At(2.0), 5, 1e-4);
}

TEST_F(Tweens, CallbackMayKillItsOwnSequence) {
    Sequence s = scheduler.NewSequence();
    int after = 0;
    // The counting callback sits at the same point of the timeline as the kill, so it must be
    // skipped even within the same frame.
    s.Append(Float(&host, 1, 0.5)).AppendCallback(nullptr, [&] { s.Kill(); }).AppendCallback(nullptr, [&] {
        ++after;
    });
    s.Append(Float(&host, 5, 0.5));
    Frames(8, 0.25);
    EXPECT_EQ(after, 0);
    // The second tween would have taken the value to 5; it never starts.
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, FinishedSlotsAreReusedWithoutWakingOldHandles) {
    Tween first = Float(&host, 1, 0.1);
    Frame(0.2);
    ASSERT_FALSE(first.IsActive());
    Tween second = Float(&host, 2, 1.0);
    // The slot is the same, so the ids must differ in something else for the old handle to stay
    // dead.
    EXPECT_EQ(second.Id().slot, first.Id().slot);
    first.Kill();
    first.Pause();
    EXPECT_TRUE(second.IsPlaying() || second.IsActive());
    // Started at 0.2 s from 1, the second tween is halfway to 2. It would lag behind if the old
    // handle's Pause() had reached it.
    EXPECT_NEAR(At(0.7), 1.5, 1e-4);
}

}  // namespace
}  // namespace dv
