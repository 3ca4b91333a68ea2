// The money text is drawn every frame for several labels; this compares it with
// the cheapest three-digit text the C library gives, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "data/NumberFormatter.h"

namespace {

// Times two ways of turning the same amounts into text and prints the ratio of their times. Each
// benchmark builds the list before its timed loop, and one iteration formats all of it, so the
// ratio of whole passes is also the ratio per text. The list starts at 0.5 and grows by a factor
// of 7.3 while below 1e250, which gives 290 amounts.
std::vector<double> Amounts() {
    std::vector<double> amounts;
    for (double x = 0.5; x < 1e250; x *= 7.3) amounts.push_back(x);
    return amounts;
}

void BaselineSnprintf(benchmark::State& state) {
    const auto amounts = Amounts();
    for (auto _ : state) {
        for (double x : amounts) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.3g", x);
            // Building a std::string here makes the baseline pay for the same kind of result as
            // the other loop.
            std::string text(buf);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(amounts.size()));
}
BENCHMARK(BaselineSnprintf);

void MinifyFormat(benchmark::State& state) {
    const auto amounts = Amounts();
    for (auto _ : state) {
        for (double x : amounts) {
            std::string text = dv::NumberFormatter::MinifyFormat(x);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(amounts.size()));
}
BENCHMARK(MinifyFormat);

}  // namespace

int main(int argc, char** argv) {
    return dv::bench::RunWithFigures(argc, argv, [](const dv::bench::RatioReporter& r) {
        dv::bench::PrintRatio(r, "money texts / snprintf %.3g of the same amounts", "MinifyFormat",
                              "BaselineSnprintf");
    });
}
