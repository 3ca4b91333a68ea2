/*
 * Works out a rock's wait and price from the tables, and moves the saved lock from Init through
 * waiting to finished and back. No countdown is stored: the time left is derived from the saved
 * start stamp and the `now` passed in, so an advert shortens the wait by moving that stamp back.
 * Changes go straight into the mine's record, which must outlive the timeline because only a
 * reference is held.
 */
#include "mine/rocks/TierRockTimeline.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include "data/MineSavegame.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"

#include "data/names/MiscParams.h"
#include "model/PercentReduction.h"

namespace dv {

std::optional<TierRockTerms> RockTerms(int shafts, double durationReductionPercent,
                                       double costReductionPercent) {
    if (shafts < 0 || shafts >= static_cast<int>(MISC_PARAMS::MILE_STONE_DELAY_TIME.size()))
        return std::nullopt;
    // Zero hours in the table marks a shaft count with no rock, which callers see as an empty
    // result.
    const int hours = MISC_PARAMS::MILE_STONE_DELAY_TIME[static_cast<size_t>(shafts)];
    if (hours == 0) return std::nullopt;
    TierRockTerms terms;
    terms.durationSeconds = hours * 3600.0 * ReductionFactor(durationReductionPercent);
    terms.price = MISC_PARAMS::MILESTONE_BREAK_COST[static_cast<size_t>(shafts)] *
                  ReductionFactor(costReductionPercent);
    return terms;
}

UnlockState TierRockTimeline::State() const {
    // A saved value outside the enum is pulled to the nearest state: -1 reads as Init, 7 as
    // UnlockFinished.
    return static_cast<UnlockState>(std::clamp(mine_.MileStoneUnlockState, 0, 2));
}

void TierRockTimeline::StartWait(Ticks now) {
    mine_.MileStoneUnlockState = static_cast<int>(UnlockState::WatingForUnlock);
    mine_.MileStoneStartTime = now;
}

double TierRockTimeline::RemainingSeconds(Ticks now) const {
    if (State() != UnlockState::WatingForUnlock) return 0;
    // A clock set back makes the start lie ahead: the wait reads as full, never longer.
    const double elapsed = std::max(0.0, SecondsFromTicks(now - mine_.MileStoneStartTime));
    return std::clamp(duration_ - elapsed, 0.0, duration_);
}

float TierRockTimeline::BarFill(Ticks now) const {
    // Guards the division below; otherwise the share starts at 1 and shrinks to 0 as the wait
    // runs.
    if (duration_ <= 0) return 0;
    return static_cast<float>(std::clamp(RemainingSeconds(now) / duration_, 0.0, 1.0));
}

bool TierRockTimeline::Tick(Ticks now) {
    if (State() != UnlockState::WatingForUnlock || RemainingSeconds(now) > 0) return false;
    Finish();
    return true;
}

void TierRockTimeline::ApplyAdvert(Ticks now) {
    if (State() != UnlockState::WatingForUnlock) return;
    // Half the wait is cut to whole seconds before becoming ticks: for a 7200 s wait with 1800 s
    // gone, the start moves back 3600 s and 1800 s remain.
    mine_.MileStoneStartTime -= static_cast<Ticks>(std::floor(duration_ * 0.5)) * kTicksPerSecond;
    // Finishes at once if the advert used up what was left, without waiting for the next regular
    // tick.
    Tick(now);
}

float TierRockTimeline::SkipPrice(Ticks now) const {
    return RockSkipPrice(RemainingSeconds(now));
}

void TierRockTimeline::Finish() {
    mine_.MileStoneUnlockState = static_cast<int>(UnlockState::UnlockFinished);
    mine_.MileStoneStartTime = 0;
    mine_.AdMileStoneCount = 0;
    mine_.AdMileStoneEndTime = 0;
}

// The advert fields are not touched here; Finish clears them when the wait ends.
void TierRockTimeline::Reset() {
    mine_.MileStoneUnlockState = static_cast<int>(UnlockState::Init);
    mine_.MileStoneStartTime = 0;
}

std::string RockAdvertDeductionText(double durationSeconds) {
    // Half the wait, in minutes: 2700 s gives 22.5 minutes, while 21600 s gives 180 and is shown
    // as 3 hours.
    const double minutes = durationSeconds / 120;
    if (minutes >= 60)
        return FormatText(DATA_TEXT::TIER_ROCK::DEDUCE_HOURS, fmt::format("{}", durationSeconds / 7200));
    return FormatText(DATA_TEXT::TIER_ROCK::DEDUCE_MINUTES, fmt::format("{}", minutes));
}

float RockSkipPrice(double remainingSeconds) {
    // A negative base with a fractional exponent would make pow return NaN, so the time is floored
    // at zero first.
    const float r = static_cast<float>(std::max(0.0, remainingSeconds));
    const float price = std::floor(std::pow(r, 0.79f) * 0.09f);
    // 7200 s left costs 100; very short waits still cost 10.
    return std::min(std::max(price, 10.0f), 10000.0f);
}

}  // namespace dv
