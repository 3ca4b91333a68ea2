/*
 * Counts watched adverts up to the limit, then times the rest that follows until Update clears it.
 */
#include "services/AdCooldown.h"

namespace dv {

void AdCooldown::OnWatched(Ticks now) {
    if (MaxAdAvailable <= 0) return;
    ++CurrentAdCount;
    if (CurrentAdCount >= MaxAdAvailable) {
        // With a limit of 2 and a rest of 300 seconds, the second advert sets the end 300 seconds
        // ahead and the count to 0.
        CurrentAdCount = 0;
        CurrentAdEndTime = now + AdCooldownTime * kTicksPerSecond;
    }
}

AdCooldown::Step AdCooldown::Update(Ticks now, int64_t& remainingSeconds) {
    remainingSeconds = 0;
    if (MaxAdAvailable <= 0 || CurrentAdEndTime == 0) return Step::Available;
    const Ticks left = CurrentAdEndTime - now;
    // Whole seconds decide: with 0.9 seconds left the division gives 0, so the rest ends now and a
    // countdown of 0 is not shown.
    if (left / kTicksPerSecond > 0) {
        remainingSeconds = left / kTicksPerSecond;
        return Step::Resting;
    }
    CurrentAdEndTime = 0;
    CurrentAdCount = 0;
    return Step::RestEnded;
}

}  // namespace dv
