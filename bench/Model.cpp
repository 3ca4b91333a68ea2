// Cost of the production model's worst frame: an open upgrade dialog over a
// mine with all 30 shafts, reading every stat of every station, plus the
// elevator's and the warehouse's price of all their levels from level 1 (each
// sums 2,399 table rows), over the shipped tables. Stats keep no cache, so this
// is what a frame pays.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/DataTables.h"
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

}  // namespace
}  // namespace dv

BENCHMARK_MAIN();
