// Cost of stepping 10,000 tweens for one frame, in nanoseconds per tween, next
// to a baseline that does the same arithmetic by hand (a plain loop that lerps
// and stores 10,000 floats). Tweens waiting out a long delay show what the
// timer queue costs when nothing is due. Ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "devtools/fakes/FakeClock.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv {
namespace {

constexpr int kTweens = 10000;
constexpr double kStep = 1.0 / 60.0;
constexpr double kLong = 1e6;  // no tween ends while the benchmark runs

// Seconds per tween per frame (shown with an SI prefix: "4.1n" is 4.1 ns).
void PerTween(benchmark::State& state) {
    state.counters["per_tween"] = benchmark::Counter(
        kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void HandWrittenLerp(benchmark::State& state) {
    std::vector<float> values(kTweens), from(kTweens, 0.f), to(kTweens, 1.f);
    double t = 0;
    for (auto _ : state) {
        t += kStep;
        const float p = static_cast<float>(t / kLong);
        for (int i = 0; i < kTweens; ++i) values[i] = from[i] + (to[i] - from[i]) * p;
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    PerTween(state);
}
BENCHMARK(HandWrittenLerp);

void FloatTweens(benchmark::State& state) {
    FakeClock clock;
    Scheduler scheduler(clock);
    Object owner;
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        scheduler.To<float>(
            &owner, [v] { return *v; }, [v](const float& x) { *v = x; }, 1.f, kLong);
    }
    for (auto _ : state) {
        clock.Advance(kStep);
        scheduler.Tick();
        benchmark::DoNotOptimize(values.data());
    }
    PerTween(state);
}
BENCHMARK(FloatTweens);

void MoveTweens(benchmark::State& state) {
    FakeClock clock;
    World world;
    world.CreateScene("Bench");
    Scheduler scheduler(clock);
    for (int i = 0; i < kTweens; ++i) {
        GameObject* o = world.CreateObject("O");
        scheduler.LocalMove(*o, {1.f, 2.f}, kLong);
    }
    for (auto _ : state) {
        clock.Advance(kStep);
        scheduler.Tick();
    }
    PerTween(state);
}
BENCHMARK(MoveTweens);

void DelayedTweens(benchmark::State& state) {
    FakeClock clock;
    Scheduler scheduler(clock);
    Object owner;
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        scheduler
            .To<float>(
                &owner, [v] { return *v; }, [v](const float& x) { *v = x; }, 1.f, 1.0)
            .SetDelay(kLong);
    }
    for (auto _ : state) {
        clock.Advance(kStep);
        scheduler.Tick();
    }
    PerTween(state);
}
BENCHMARK(DelayedTweens);

}  // namespace
}  // namespace dv

int main(int argc, char** argv) {
    return dv::bench::RunWithFigures(argc, argv, [](const dv::bench::RatioReporter& r) {
        for (const char* name : {"FloatTweens", "MoveTweens", "DelayedTweens"}) {
            const auto t = r.Time(name);
            if (!t) continue;
            dv::bench::PrintFigure(std::string(name) + " (10,000), per tween per frame", *t / dv::kTweens,
                                   "ns");
            dv::bench::PrintRatio(r, std::string(name) + " / hand-written lerp loop", name,
                                  "HandWrittenLerp");
        }
    });
}
