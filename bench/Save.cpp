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

#include "RatioReporter.h"
#include "data/SavegameFixups.h"
#include "data/SavegameJson.h"

namespace {

// Times a bare parse of one save text and a full read, fix-up and write of it, then prints how
// many times longer the second takes. Both benchmarks share the text held here, read from disk on
// the first call and kept for the whole process. Because main makes that first call, the file read
// stays out of the timed loops. A file that can't be opened gives an empty text, which main turns
// into exit code 1.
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
    // Thirty cards, ids 0 to 29, then 72 skills in three blocks of 24: 0 to 23, 100 to 123 and 200
    // to 223.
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
        // Read afresh in each iteration, so the fix-up step starts from the same unfixed data
        // every time.
        dv::SavegameData data = dv::ReadSavegameJson(text);
        dv::FixSavegame(data, limits);
        benchmark::DoNotOptimize(dv::WriteSavegameJson(data));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LoadAndSave);

}  // namespace

int main(int argc, char** argv) {
    if (LateGameSave().empty()) {
        std::fprintf(stderr, "late-game.json not found under %s\n", DEEPVEIN_TEST_FIXTURES);
        return 1;
    }
    return dv::bench::RunWithFigures(argc, argv, [](const dv::bench::RatioReporter& r) {
        dv::bench::PrintRatio(r, "late-game save: load + save / bare JSON parse", "LoadAndSave", "BareParse");
    });
}
