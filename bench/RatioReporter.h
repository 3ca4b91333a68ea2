#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/names/DataText.h"
#include "engine/Languages.h"

namespace dv::bench {

// Prints the usual table and keeps every run's real time per iteration, so a
// benchmark program can state its figures as ratios between runs measured in
// the same process (absolute times move with the machine; ratios much less).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures are read by scripts/bench, not by a terminal.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                perIteration[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    // The median of a benchmark's repetitions when it was repeated, else its one run.
    std::optional<double> Time(const std::string& name) const {
        if (const auto it = medians.find(name); it != medians.end()) return it->second;
        const auto it = perIteration.find(name);
        if (it == perIteration.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::string, double> perIteration;
    std::map<std::string, double> medians;
};

// One figure per line in a fixed shape, which scripts/bench gathers into its
// table: "figure | <what> | <value> | <unit>".
inline void PrintFigure(const std::string& what, double value, const std::string& unit) {
    std::printf("figure | %s | %.3g | %s\n", what.c_str(), value, unit.c_str());
}

// Prints numerator / denominator as a ratio figure when both ran.
inline void PrintRatio(const RatioReporter& r, const std::string& what, const std::string& numerator,
                       const std::string& denominator) {
    const auto n = r.Time(numerator), d = r.Time(denominator);
    if (n && d && *d > 0) PrintFigure(what, *n / *d, "x");
}

// The whole main of a benchmark program: run everything registered, then let
// `figures` print the ratios from the same run.
template <class Figures>
int RunWithFigures(int argc, char** argv, Figures&& figures) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // As the game's start and every test binary do: scenes name their texts by key.
    Languages::Load(std::filesystem::path(DEEPVEIN_SOURCE_ASSETS) / "Text", DATA_TEXT::SOURCE_LANGUAGE);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::forward<Figures>(figures)(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace dv::bench
