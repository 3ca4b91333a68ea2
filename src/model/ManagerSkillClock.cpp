/*
 * Works out a manager skill's phase from its saved start stamp and the current time, so no
 * countdown has to be kept running.
 */
#include "model/ManagerSkillClock.h"

#include <algorithm>
#include <cmath>

#include "model/ManagerSkillEffects.h"
#include "model/PercentReduction.h"

namespace dv {

ManagerSkillTimes ManagerSkillTimes::Of(const ManagerEntity::Param* row, double durationBoostPercent,
                                        double cooldownBoostPercent) {
    if (!row) return {};
    return {std::max(0.0, row->ActiveTime * (1.0 + durationBoostPercent / 100.0)),
            std::max(0.0, row->Cooldown) * ReductionFactor(cooldownBoostPercent)};
}

ManagerSkillTimes ManagerSkillTimes::Of(const ManagerEntity::Param* row, ManagerArea area) {
    const ManagerSkillEffects& lab = ManagerSkillEffects::Instance();
    return Of(row, lab.EffectDurationBoost(area), lab.CooldownBoost(area));
}

ManagerSkillReading ReadManagerSkill(Ticks startedAt, Ticks now, const ManagerSkillTimes& times) {
    if (startedAt == 0) return {};
    // A clock set back before the start counts as no time elapsed.
    const double elapsed = std::max(0.0, SecondsFromTicks(now - startedAt));
    if (elapsed <= times.activeSeconds) return {EffectState::Active, times.activeSeconds - elapsed};
    // With 60 active and 120 cooldown seconds, 100 elapsed seconds leave 40 rested and 80 still to
    // wait.
    const double rested = elapsed - times.activeSeconds;
    if (rested <= times.cooldownSeconds) return {EffectState::Cooldown, times.cooldownSeconds - rested};
    return {};
}

Ticks StopManagerSkill(Ticks startedAt, Ticks now, const ManagerSkillTimes& times) {
    if (ReadManagerSkill(startedAt, now, times).state != EffectState::Active) return startedAt;
    // Rounding up and one extra tick put the elapsed time just past the active time, which still
    // reads as active when equal, so the cooldown starts almost whole.
    const auto activeTicks = static_cast<Ticks>(std::ceil(times.activeSeconds * kTicksPerSecond));
    return now - activeTicks - 1;
}

}  // namespace dv
