// Loading all fourteen tables (parse, typed cells, indexes, row checks)
// against the cheapest useful thing one can do with the same files: read
// them and split every line into cells without converting any. Both read
// the files from disk in each iteration, as start-up does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "RatioReporter.h"
#include "data/DataTables.h"

namespace {

namespace fs = std::filesystem;

// Times two passes over the same CSV files, a plain split into cells and the full table load, and
// prints their ratio. The list of paths is built outside the split's timed loop, while the files
// themselves are read inside it. Before any benchmark runs, main checks that the folder holds
// exactly fourteen CSV files.
const fs::path kAssets = DEEPVEIN_TEST_ASSETS;

std::vector<fs::path> TableFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kAssets / "Data"))
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    return files;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void BareSplit(benchmark::State& state) {
    const std::vector<fs::path> files = TableFiles();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Reset per iteration so that it ends as the size of one pass, which is multiplied by the
        // iteration count below.
        bytes = 0;
        std::size_t cells = 0;
        for (const auto& path : files) {
            std::string text = Read(path);
            bytes += text.size();
            std::string_view rest = text;
            while (!rest.empty()) {
                std::size_t end = rest.find('\n');
                std::string_view line = rest.substr(0, end);
                // The last line may lack a newline. Without the npos case, end + 1 would wrap to 0
                // and the loop would never finish.
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
                std::size_t start = 0;
                while (true) {
                    std::size_t comma = line.find(',', start);
                    // With no comma left the count is huge and substr clips it to the end of the
                    // line. So "a,,b" gives three cells, the middle one empty, and a blank line
                    // gives one.
                    benchmark::DoNotOptimize(line.substr(start, comma - start));
                    ++cells;
                    if (comma == std::string_view::npos) break;
                    start = comma + 1;
                }
            }
        }
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BareSplit)->Unit(benchmark::kMillisecond);

void LoadAllTables(benchmark::State& state) {
    // The loaded tables are a temporary, so destroying them is timed too.
    for (auto _ : state) benchmark::DoNotOptimize(dv::DataTables::Load(kAssets));
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (TableFiles().size() != 14) {
        std::fprintf(stderr, "the fourteen tables are not under %s/Data\n", kAssets.string().c_str());
        return 1;
    }
    return dv::bench::RunWithFigures(argc, argv, [](const dv::bench::RatioReporter& r) {
        dv::bench::PrintRatio(r, "load all 14 tables / bare CSV split of the same bytes", "LoadAllTables",
                              "BareSplit");
    });
}
