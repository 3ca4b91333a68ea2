/*
 * Works out the cash that boosts add to the plain idle rate. IdleBoostExtra cuts the time away at
 * each boost's start and end, so the multiple is constant within a piece, and sums the pieces.
 * EndedBoostsExtra runs it with and without the ended boosts and takes the difference.
 */
#include "mine/idle/IdleBoostExtra.h"

#include <algorithm>

#include "data/names/Const.h"

namespace dv {

namespace {

bool Ended(const BoostSpan& span, Ticks now) {
    return span.end != 0 && span.end <= now;
}

}  // namespace

double IdleBoostExtra(const IdleBoostPeriod& p) {
    if (p.lastVisit == 0 || p.idleRate == 0) return 0;
    if (SubtractTicks(p.now, p.lastVisit) < CONST::IDLE_MIN_SECONDS * kTicksPerSecond) return 0;
    const Ticks from = std::max(p.lastVisit, SubtractTicks(p.now, CONST::IDLE_MAX_SECONDS * kTicksPerSecond));
    const Ticks to = p.now;

    // A boost wholly outside the window shrinks to an empty span at its edge.
    auto clip = [&](const BoostSpan& s) {
        BoostSpan c = s;
        c.start = std::clamp(s.start == 0 ? from : s.start, from, to);
        c.end = std::clamp(s.end, from, to);
        return c;
    };
    std::vector<BoostSpan> items;
    for (const BoostSpan& s : p.items) items.push_back(clip(s));
    // The empty span covers no piece, so it doubles nothing.
    const BoostSpan advert = p.advert.end == 0 ? BoostSpan{1, from, from} : clip(p.advert);

    std::vector<Ticks> cuts{from, to, advert.start, advert.end};
    for (const BoostSpan& s : items) {
        cuts.push_back(s.start);
        cuts.push_back(s.end);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    auto covers = [](const BoostSpan& s, Ticks a, Ticks b) { return s.start <= a && b <= s.end; };
    double extra = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Ticks a = cuts[i];
        const Ticks b = cuts[i + 1];
        double multiple = 1;
        for (const BoostSpan& s : items)
            if (covers(s, a, b)) multiple = std::max(multiple, s.multiple);
        if (covers(advert, a, b)) multiple *= 2;
        // Away 100 s with a 3x item throughout and the advert over the last 40 s: 60 × 2 + 40 × 5
        // = 320, which at 5 a second makes 1,600.
        extra += (multiple - 1) * SecondsFromTicks(b - a);
    }
    return extra * p.idleRate;
}

// A difference handles overlaps: an ended 2x item beneath a running 3x one added nothing, and gets
// nothing here.
double EndedBoostsExtra(const IdleBoostPeriod& p) {
    IdleBoostPeriod running = p;
    std::erase_if(running.items, [&](const BoostSpan& s) { return Ended(s, p.now); });
    if (Ended(running.advert, p.now)) running.advert = {};
    // Taking boosts away never raises the income, so only rounding could make this negative.
    return std::max(0.0, IdleBoostExtra(p) - IdleBoostExtra(running));
}

}  // namespace dv
