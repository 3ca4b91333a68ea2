#pragma once

#include <string>

#include "data/OrderedMap.h"
#include "engine/Ticks.h"
#include "model/ItemBoost.h"

namespace dv {

// The income factors of one frame: the mine's advert boost, the sum of the running item boosts and the
// permanent doubling. Worked out from saved time stamps and one reading of "now".
struct BoostFactors {
    double ad = 1;
    double item = 1;
    double iap = 1;
    Ticks adRemain = 0;
    Ticks itemRemain = 0;  // the soonest end among the running items

    double Total() const { return ad * item * iap; }
    bool HaveBoost() const { return Total() - 1 > 0; }
    // The sooner of the two remaining times, a zero counting as no limit; 0 when both are 0.
    Ticks MinRemain() const;
};

// `adEnd` 0 means no advert boost. `adFactor` is the laboratory's advert factor.
BoostFactors EvaluateBoosts(Ticks now, Ticks adEnd, double adFactor,
                            const OrderedMap<double, Ticks>& itemEnds, bool incomeX2);

// Forgets the item boosts that have ended; their idle extra must be banked first.
void RemoveEndedItemBoosts(ItemBoostMaps items, Ticks now);

// One advert's boost span and the cap on how far ahead the boost may end, with the laboratory's
// percentage bonuses. The base spans are 4 h and 32 h as single-precision tick counts.
double AdBoostSingleSeconds(double singleBonusPercent);
double AdBoostMaxSeconds(double maxBonusPercent);

struct AdBoostSpan {
    Ticks start = 0;
    Ticks end = 0;
};

// One more advert on a mine's boost. It extends from the later of the saved end and now: an end left
// over from long ago (a mine that was not current when it ran out) would otherwise swallow the advert.
// A boost that is not running starts now.
AdBoostSpan ExtendAdBoost(AdBoostSpan saved, Ticks now, double singleSeconds, double maxSeconds);

// The panel's remaining-time text: the infinity tag when nothing ends (0 whole seconds), else the
// duration.
std::string BoostDurationText(Ticks remain);

// The share of the full span still to run, for the boost dialog's bars; always within [0, 1].
float BoostFill(Ticks remain, double maxSeconds);

}  // namespace dv
