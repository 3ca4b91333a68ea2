// Cost of the production model's worst frame: an open upgrade dialog over a
// mine with all 30 shafts, reading every stat of every station, plus the
// elevator's and the warehouse's price of all their levels from level 1 (each
// sums 2,399 table rows), over the shipped tables. Stats keep no cache, so this
// is what a frame pays; the figure that matters is its share of the engine's
// one screen of pixels, measured in the same process and printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "EmptyFrameStage.h"
#include "RatioReporter.h"
#include "data/DataTables.h"
#include "engine/Resources.h"
#include "model/MineModel.h"

namespace dv {
namespace {

class FullMine final : public IMineRecord {
public:
    std::vector<int> levels = std::vector<int>(30, 150);
    int MineIndex() const override { return 0; }
    int PrestigeCount() const override { return 0; }
    int ElevatorLevel() const override { return 1; }
    int GroundLevel() const override { return 1; }
    const std::vector<int>& CorridorLevel() const override { return levels; }
    bool HasElevatorManager() const override { return true; }
    bool HasGroundManager() const override { return true; }
    bool HasCorridorManager(int) const override { return true; }
    void SetIdleCash(double) override {}
};

double Read(const AbstractStatValue<double>& stat) {
    return stat.Value() + stat.ValueWithoutBonus() + stat.BonusValue() + stat.NextValue() +
           (stat.HasBonusValue() ? 1 : 0);
}

void UpgradeDialogFrame(benchmark::State& state) {
    const DataTables tables = DataTables::Load(DEEPVEIN_TEST_ASSETS);
    const ProductionData data(tables);
    FullMine record;
    MineModel mine(0, record, data);
    for (auto _ : state) {
        double sum = 0;
        for (const auto& [tier, c] : mine.CorridorModels()) {
            const CorridorWorkerModel& w = c->Worker();
            sum += Read(w.CapacityStat()) + Read(w.GainPerSecondStat()) +
                   Read(w.WalkingSpeedPerSecondStat()) + Read(w.SecondsOneWayStat()) +
                   Read(w.SecondsTillCapacityReachedStat()) + Read(w.SecondsOneTurnStat()) +
                   Read(c->CompleteDollarPerSecondStat()) + Read(c->CorridorUpgradeCostStat()) +
                   c->NumberOfWorkersStat().Value();
        }
        const ElevatorModel& e = mine.Elevator();
        sum += Read(e.CapacityStat()) + Read(e.LoadingPerSecondStat()) + Read(e.SpeedStat()) +
               Read(e.TransportingPerSecondStat()) + Read(e.UpgradeCostStat());
        const GroundModel& g = mine.Ground();
        sum += Read(g.CapacityStat()) + Read(g.LoadingPerSecondStat()) + Read(g.WalkingSpeedStat()) +
               Read(g.Worker().SecondsOneWayStat()) + Read(g.TransportingPerSecondStat()) +
               Read(g.UpgradeCostStat()) + g.NumberOfWorkersStat().Value();
        sum += e.UpgradeCostStat().MaxValue() + g.UpgradeCostStat().MaxValue();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(UpgradeDialogFrame)->Unit(benchmark::kMicrosecond);

using bench::ScreenOfPixels;
BENCHMARK(ScreenOfPixels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dv

int main(int argc, char** argv) {
    dv::Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
    return dv::bench::RunWithFigures(argc, argv, [](const dv::bench::RatioReporter& r) {
        dv::bench::PrintRatio(r, "upgrade-dialog reads of a 30-shaft mine / one screen of pixels",
                              "UpgradeDialogFrame", "ScreenOfPixels");
    });
}
