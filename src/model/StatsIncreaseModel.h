#pragma once

namespace dv {

// A mine's income factors, which the table importers multiply into production
// values (gain, capacity, loading rate) and never into prices, speeds or counts.
class IStatsIncreaseModel {
public:
    virtual ~IStatsIncreaseModel() = default;
    virtual double MineTotalFactor() const = 0;
    virtual double CorridorTotalFactor() const = 0;
    virtual double ElevatorTotalFactor() const = 0;
    virtual double GroundTotalFactor() const = 0;
};

class StatsIncreaseModel final : public IStatsIncreaseModel {
public:
    double PrestigeIncreaseFactor = 1.0;
    double GroundWorkerIncreaseFactor = 1.0;
    double ElevatorWorkerIncreaseFactor = 1.0;
    double CorridorWorkerIncreaseFactor = 1.0;
    double MineCollectibleIncreaseFactor = 1.0;
    double MineSkillIncreaseFactor = 1.0;

    double MineTotalFactor() const override {
        return PrestigeIncreaseFactor * MineSkillIncreaseFactor * MineCollectibleIncreaseFactor;
    }
    double CorridorTotalFactor() const override { return MineTotalFactor() * CorridorWorkerIncreaseFactor; }
    double ElevatorTotalFactor() const override { return MineTotalFactor() * ElevatorWorkerIncreaseFactor; }
    double GroundTotalFactor() const override { return MineTotalFactor() * GroundWorkerIncreaseFactor; }

    // Every factor but the prestige one back to 1, before the game recomputes them.
    void ResetRecomputedFactors() {
        GroundWorkerIncreaseFactor = ElevatorWorkerIncreaseFactor = CorridorWorkerIncreaseFactor = 1.0;
        MineCollectibleIncreaseFactor = MineSkillIncreaseFactor = 1.0;
    }
};

}  // namespace dv
