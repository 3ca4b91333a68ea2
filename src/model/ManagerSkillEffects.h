#pragma once

#include <array>

#include "data/ManagerArea.h"
#include "data/ManagerEffect.h"

namespace dv {

// Laboratory factors that strengthen a running manager skill, shared by all
// mines. A boost factor is 1 + v/100 and a cost factor 1 − v/100, v being the
// laboratory's summed percentage for that effect.
struct CorridorManagerSkillEffects {
    double GainPerSecondSkillFactor = 1.0;
    double WalkingSpeedSkillFactor = 1.0;
    double UpgradeCostSkillFactor = 1.0;
    // Nothing raises a digger's capacity; both stay 1.
    double CorridorWorkerCapacitySkillFactor = 1.0;
    double CapacitySkillFactor = 1.0;
};

struct ElevatorManagerSkillEffects {
    double UpgradeCostSkillFactor = 1.0;
    double LoadingPerSecondSkillFactor = 1.0;
    double TiersPerSecondsSkillFactor = 1.0;
    double CapacitySkillFactor = 1.0;
};

struct GroundManagerSkillEffects {
    double UpgradeCostSkillFactor = 1.0;
    double LoadingPerSecondSkillFactor = 1.0;
    double WalkingSpeedSkillFactor = 1.0;
    double CapacitySkillFactor = 1.0;
};

// The one process-wide home of the three factor sets, so that a reset puts all
// of them back at once (the laboratory before it recomputes, tests between cases).
class ManagerSkillEffects {
public:
    static ManagerSkillEffects& Instance();

    CorridorManagerSkillEffects Corridor;
    ElevatorManagerSkillEffects Elevator;
    GroundManagerSkillEffects Ground;

    // The laboratory's percentages by station: a longer skill, a shorter rest.
    std::array<double, 4> ManagerEffectDurationBoost{};
    std::array<double, 4> ManagerCooldownBoost{};
    double EffectDurationBoost(ManagerArea area) const { return ManagerEffectDurationBoost[Index(area)]; }
    double CooldownBoost(ManagerArea area) const { return ManagerCooldownBoost[Index(area)]; }

    void Reset();
    // Writes the factor that `effect` strengthens from the laboratory's percentage;
    // effects that act on no station are ignored.
    void SetFromPercentage(ManagerEffect effect, double percentage);

private:
    static std::size_t Index(ManagerArea area) {
        const int i = static_cast<int>(area);
        return i >= 0 && i < 4 ? static_cast<std::size_t>(i) : 0;
    }
};

}  // namespace dv
