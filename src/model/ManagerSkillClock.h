#pragma once

#include "data/EffectState.h"
#include "data/ManagerArea.h"
#include "data/TableRows.h"
#include "engine/Ticks.h"

namespace dv {

// How long a manager's skill runs and then rests, in seconds, after the
// laboratory's boosts. Neither is ever negative.
struct ManagerSkillTimes {
    double activeSeconds = 0;
    double cooldownSeconds = 0;

    // The row's times with the laboratory's percentages: a duration boost of b
    // makes the skill run (1 + b/100) times as long, a cooldown boost of c rest
    // (1 − c/100) times as long. No row: both 0.
    static ManagerSkillTimes Of(const ManagerEntity::Param* row, double durationBoostPercent,
                                double cooldownBoostPercent);
    // With the laboratory's current percentages for the manager's station.
    static ManagerSkillTimes Of(const ManagerEntity::Param* row, ManagerArea area);
};

// Where a skill started at `startedAt` stands at `now`, and the seconds left of
// that state (0 when Ready).
struct ManagerSkillReading {
    EffectState state = EffectState::Ready;
    double remainingSeconds = 0;

    friend bool operator==(const ManagerSkillReading&, const ManagerSkillReading&) = default;
};

// Read from the saved start stamp alone, so the state is the same before and
// after a restart. A stamp of 0 has never started (Ready). A stamp in the future
// (the device clock was set back) counts as started now: a skill never runs or
// rests longer than its times.
ManagerSkillReading ReadManagerSkill(Ticks startedAt, Ticks now, const ManagerSkillTimes& times);

// The start stamp under which a running skill has just ended at `now`, so its
// cooldown runs from now: elapsed is the active time plus one tick, strictly
// past the end even for a fractional active time. A skill that is not running
// keeps its stamp.
Ticks StopManagerSkill(Ticks startedAt, Ticks now, const ManagerSkillTimes& times);

}  // namespace dv
