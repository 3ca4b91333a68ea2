// Cost of the production model's worst frame: an open upgrade dialog over a
// mine with all 30 shafts, reading every stat of every station, plus the
// elevator's and the warehouse's price of all their levels from level 1 (each
// sums 2,399 table rows). Stats keep no cache, so this is what a frame pays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "data/DataTables.h"
#include "model/MineModel.h"

namespace dv {
namespace {

// Full-size tables (30 × 800 shaft rows, 2,400 elevator and warehouse rows):
// the reads cost the same whatever the numbers in them.
struct Tables {
    DataTables tables;
    std::unique_ptr<ProductionData> data;

    Tables() {
        for (int tier = 1; tier <= 30; ++tier)
            for (int level = 1; level <= 800; ++level)
                tables.CorridorEntity.Params.push_back(
                    {tier, level, 5 * std::pow(1.07, level) * tier, 1 + level / 100, 1.0 * level * tier,
                     2.0 * level * tier, 2 + level / 200, level % 100 == 0, 0});
        for (int level = 1; level <= 2400; ++level) {
            tables.ElevatorEntity.Params.push_back({level, 10 * std::pow(1.01, level), 2 + level / 400.0,
                                                    100.0 * level, 50.0 * level, false, 0});
            tables.WarehouseEntity.Params.push_back({level, 10 * std::pow(1.01, level), 1 + level / 400,
                                                     50.0 * level, 5, 25.0 * level, false, 0});
        }
        tables.MineFactorsEntity.Params.push_back({0, 0, 0, 1.0, 0});
        for (const auto& row : tables.CorridorEntity.Params)
            tables.CorridorEntityParams.GetOrAdd(row.Tier).Set(row.Level, &row);
        for (const auto& row : tables.ElevatorEntity.Params) tables.ElevatorParams.Set(row.Level, &row);
        for (const auto& row : tables.WarehouseEntity.Params) tables.WarehouseParams.Set(row.Level, &row);
        for (const auto& row : tables.MineFactorsEntity.Params)
            tables.MineFactorsEntityParams.GetOrAdd(row.MineNumber).Set(row.PrestigeCount, &row);
        data = std::make_unique<ProductionData>(tables);
    }
};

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
    Tables t;
    FullMine record;
    MineModel mine(0, record, *t.data);
    for (auto _ : state) {
        double sum = 0;
        for (const auto& [tier, c] : mine.CorridorModels()) {
            const CorridorWorkerModel& w = c->Worker();
            sum += Read(w.CapacityStat()) + Read(w.GainPerSecondStat()) +
                   Read(w.WalkingSpeedPerSecondStat()) + Read(w.SecondsOneWayStat()) +
                   Read(w.SecondsTillCapacityReachedStat()) + Read(w.SecondsOneTurnStat()) +
                   Read(c->CompleteDollarPerSecondStat()) + Read(c->UpgradeCostStat()) +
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
