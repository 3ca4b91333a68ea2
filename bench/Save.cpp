// Loading plus saving the late-game save, against a bare JSON parse of the
// same bytes measured in the same run: the ratio is what the saved-game layer
// costs on top of the parser it is built on.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "data/SavegameFixups.h"
#include "data/SavegameJson.h"

namespace {

const std::string& LateGameSave() {
    static const std::string text = [] {
        std::ifstream in(std::string(DEEPVEIN_TEST_FIXTURES) + "/saves/late-game.json", std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }();
    return text;
}

dv::SavegameLimits Limits() {
    dv::SavegameLimits limits;
    for (int id = 0; id < 30; ++id) limits.cards.push_back({id, 10});
    for (int first : {0, 100, 200})
        for (int id = first; id < first + 24; ++id) limits.skillMaxLevel[id] = 5;
    limits.dailyRewardDays = 7;
    return limits;
}

void BareParse(benchmark::State& state) {
    const std::string& text = LateGameSave();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BareParse);

void LoadAndSave(benchmark::State& state) {
    const std::string& text = LateGameSave();
    const dv::SavegameLimits limits = Limits();
    for (auto _ : state) {
        dv::SavegameData data = dv::ReadSavegameJson(text);
        dv::FixSavegame(data, limits);
        benchmark::DoNotOptimize(dv::WriteSavegameJson(data));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LoadAndSave);

// Prints as usual and keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration) seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? 0 : it->second;
    }

  private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (LateGameSave().empty()) {
        std::fprintf(stderr, "late-game.json not found under %s\n", DEEPVEIN_TEST_FIXTURES);
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = reporter.Time("BareParse"), full = reporter.Time("LoadAndSave");
    if (bare > 0 && full > 0)
        std::printf("load + save / bare parse = %.2f (%zu bytes)\n", full / bare, LateGameSave().size());
    benchmark::Shutdown();
    return 0;
}
