#pragma once

#include <optional>
#include <string>

#include "engine/Ticks.h"

namespace dv {

struct MineSavegame;

// The states a tier rock's lock goes through, as saved in `MileStoneUnlockState`.
enum class UnlockState { Init = 0, WatingForUnlock = 1, UnlockFinished = 2 };

// A rock's price and wait after the laboratory's percentage reductions; none below a shaft count that
// has no rock.
struct TierRockTerms {
    double durationSeconds = 0;
    double price = 0;
};
std::optional<TierRockTerms> RockTerms(int shafts, double durationReductionPercent,
                                       double costReductionPercent);

// The rock's timeline in a mine's record. Every function takes the record of the mine it is for, so an
// advert answer for one mine's rock never writes another mine's. Time stamps are UTC ticks.
class TierRockTimeline {
public:
    TierRockTimeline(MineSavegame& mine, double durationSeconds) : mine_(mine), duration_(durationSeconds) {}

    UnlockState State() const;
    // The price was paid: the wait starts now.
    void StartWait(Ticks now);
    // Seconds still to wait, within [0, duration] however the clock was moved.
    double RemainingSeconds(Ticks now) const;
    // The wait bar's share, within [0, 1].
    float BarFill(Ticks now) const;
    // Ends the wait when its time is up; true when it just ended.
    bool Tick(Ticks now);
    // A watched advert moves the start back by half the wait, so two of them finish it.
    void ApplyAdvert(Ticks now);
    // The super-cash price of skipping what is left of the wait.
    float SkipPrice(Ticks now) const;
    // The skip after its confirmation: charges (through `spend`, which answers whether the super cash
    // was there) only while the rock is still waiting, so a wait that ended, or adverts that landed,
    // while the confirmation was open cost nothing.
    template <class Spend>
    bool Skip(Ticks now, Spend&& spend) {
        if (State() != UnlockState::WatingForUnlock || RemainingSeconds(now) <= 0) return false;
        if (!spend(SkipPrice(now))) return false;
        Finish();
        return true;
    }
    // Ready to break: the wait and the advert window are cleared.
    void Finish();
    // The rock was broken: the lock is back at its start for the next rock.
    void Reset();

private:
    MineSavegame& mine_;
    double duration_;
};

// What one advert removes, as the lock shows it: "-22.5分钟", "-3小时".
std::string RockAdvertDeductionText(double durationSeconds);

// Skip price for `remainingSeconds`: min(max(floor(r^0.79f × 0.09), 10), 10000) in single precision.
float RockSkipPrice(double remainingSeconds);

}  // namespace dv
