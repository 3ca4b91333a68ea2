#pragma once

#include <cstdint>

#include "engine/Ticks.h"

namespace dv {

// How many adverts a button allows before it rests, and the rest. Owners that keep these in a save copy
// them in and out (the tier rock keeps two per five minutes in its mine's record).
struct AdCooldown {
    int MaxAdAvailable = 0;      // 0 = no limit, never rests
    int64_t AdCooldownTime = 0;  // seconds
    Ticks CurrentAdEndTime = 0;  // end of the running rest; 0 = none
    int CurrentAdCount = 0;

    // A watched advert; the rest starts once the limit is reached. Without a limit nothing is counted, so
    // an owner that saves the end never stores a rest that is not there.
    void OnWatched(Ticks now);

    enum class Step { Available, Resting, RestEnded };
    // The frame's check. While resting, `remainingSeconds` is the whole seconds left; a rest whose end
    // has passed (also while the game was closed) ends here, with the count back at 0.
    Step Update(Ticks now, int64_t& remainingSeconds);
};

}  // namespace dv
