/*
 * Turns saved end times and one reading of now into income factors, and does the arithmetic for
 * lengthening, expiring and displaying boosts. EvaluateBoosts fills a BoostFactors whose members
 * multiply into the total, and MinRemain picks the time shown beside it. ExtendAdBoost only
 * returns the new span, so storing it is up to the caller.
 */
#include "mine/boosts/BoostFactor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/NumberFormatter.h"
#include "data/names/Const.h"
#include "data/names/DataResources.h"

namespace dv {

namespace {

constexpr double kAdSingleBaseSeconds = 14399.9991808;

Ticks WholeSecondTicks(double seconds) {
    // The fraction is dropped before scaling, so 14399.9991808 seconds become 14399 whole ones.
    return static_cast<Ticks>(std::floor(seconds)) * kTicksPerSecond;
}

}  // namespace

Ticks BoostFactors::MinRemain() const {
    if (adRemain == 0) return itemRemain;
    if (itemRemain == 0) return adRemain;
    return std::min(adRemain, itemRemain);
}

BoostFactors EvaluateBoosts(Ticks now, Ticks adEnd, double adFactor,
                            const OrderedMap<double, Ticks>& itemEnds, bool incomeX2) {
    BoostFactors f;
    if (adEnd != 0 && adEnd > now) {
        f.ad = adFactor;
        f.adRemain = adEnd - now;
    }
    double sum = 0;
    // Items add up among themselves: running multiples 2 and 3 give a factor of 5, not 6, while
    // itemRemain keeps the sooner end.
    for (const auto& [m, end] : itemEnds) {
        if (end <= now) continue;
        sum += m;
        const Ticks remain = end - now;
        f.itemRemain = f.itemRemain == 0 ? remain : std::min(f.itemRemain, remain);
    }
    if (sum > 0) f.item = sum;
    if (incomeX2) f.iap = 2;
    return f;
}

void RemoveEndedItemBoosts(ItemBoostMaps items, Ticks now) {
    // The keys are gathered first because erasing inside the loop would disturb the map being
    // walked.
    std::vector<double> ended;
    for (const auto& [m, end] : items.ends)
        if (end <= now) ended.push_back(m);
    for (double m : ended) {
        items.ends.Erase(m);
        items.starts.Erase(m);
    }
}

double AdBoostSingleSeconds(double singleBonusPercent) {
    return (1 + singleBonusPercent / 100) * kAdSingleBaseSeconds;
}
double AdBoostMaxSeconds(double maxBonusPercent) {
    return (1 + maxBonusPercent / 100) * CONST::AD_BOOST_MAX_SECONDS;
}

AdBoostSpan ExtendAdBoost(AdBoostSpan saved, Ticks now, double singleSeconds, double maxSeconds) {
    const bool running = saved.end > now;
    const Ticks from = running ? saved.end : now;
    AdBoostSpan next;
    next.start = running && saved.start != 0 ? saved.start : now;
    // With 30 h left, a 4 h advert and a 32 h cap, the end lands 32 h from now, not 34.
    next.end = std::min(from + WholeSecondTicks(singleSeconds), now + WholeSecondTicks(maxSeconds));
    return next;
}

std::string BoostDurationText(Ticks remain) {
    const int64_t seconds = remain > 0 ? remain / kTicksPerSecond : 0;
    if (seconds == 0) return std::string(DATA_RESOURCES::TEXT_SPRITE::INFINITY_SPRITE);
    return NumberFormatter::FormatTimeString(seconds, false);
}

float BoostFill(Ticks remain, double maxSeconds) {
    if (maxSeconds <= 0) return 0;
    return static_cast<float>(std::clamp(SecondsFromTicks(remain) / maxSeconds, 0.0, 1.0));
}

}  // namespace dv
