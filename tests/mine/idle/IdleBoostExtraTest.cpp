#include <gtest/gtest.h>

#include "mine/idle/IdleBoostExtra.h"

namespace dv {
namespace {

constexpr Ticks kNow = 638'000'000'000'000'000;
constexpr Ticks kHour = 3600 * kTicksPerSecond;
constexpr double kRate = 10;  // cash per second
constexpr double kHourCash = 3600 * kRate;

Ticks Ago(double hours) {
    return kNow - static_cast<Ticks>(hours * kHour);
}

TEST(IdleBoostExtra, TableOfAbsences) {
    struct Case {
        const char* what;
        double awayHours;
        BoostSpan advert;
        std::vector<BoostSpan> items;
        double extraHours;  // in hours of the plain rate
    };
    const Case cases[] = {
        {"no boost", 8, {}, {}, 0},
        {"x2 item all along adds the base again", 8, {}, {{2, Ago(10), kNow + kHour}}, 8},
        {"x2 item and advert all along add three times the base",
         8,
         {1, Ago(9), kNow + kHour},
         {{2, Ago(10), kNow + kHour}},
         24},
        {"advert alone doubles", 8, {1, Ago(9), kNow + kHour}, {}, 8},
        {"advert that ended before the player left pays nothing, not less", 8, {1, Ago(20), Ago(12)}, {}, 0},
        {"advert started while away counts from its start", 8, {1, Ago(2), kNow + kHour}, {}, 2},
        {"advert ended while away, item still running: advert share kept",
         8,
         {1, Ago(9), Ago(4)},
         {{2, Ago(10), kNow + 16 * kHour}},
         8 + 2 * 4},
        {"two items and advert: no span counted twice",
         8,
         {1, Ago(8), Ago(6)},
         {{4, Ago(8), Ago(4)}, {2, Ago(6), kNow + kHour}},
         /* 0-2 h: x4 with the advert = x8; 2-4 h: x4; 4-8 h: x2 */ 2 * 7 + 2 * 3 + 4 * 1},
        {"lower item inside a higher one adds nothing more",
         8,
         {},
         {{3, Ago(8), kNow}, {2, Ago(6), Ago(2)}},
         16},
        {"a minute short of the offer", 59.0 / 3600, {}, {{2, Ago(1), kNow + kHour}}, 0},
        {"forty days away is clipped to thirty",
         40 * 24,
         {1, Ago(40 * 24), kNow + kHour},
         {{2, Ago(40 * 24), kNow + kHour}},
         3 * 30 * 24},
        {"clock set back: the last earning is in the future",
         -24,
         {1, Ago(1), kNow + kHour},
         {{2, Ago(1), kNow + kHour}},
         0},
    };
    for (const Case& c : cases) {
        IdleBoostPeriod p{Ago(c.awayHours), kNow, kRate, c.advert, c.items};
        const double extra = IdleBoostExtra(p);
        EXPECT_NEAR(extra, c.extraHours * kHourCash, 1e-6 * kHourCash) << c.what;
        EXPECT_GE(extra, 0) << c.what;
    }
}

// The earliest stamp there is: the time away saturates instead of wrapping
// round to "not away at all", and is clipped to thirty days like any long absence.
TEST(IdleBoostExtra, AStampAtTheStartOfTimeIsALongAbsence) {
    IdleBoostPeriod p{kEarliestTicks, kNow, kRate, {}, {{2, kEarliestTicks, kNow + kHour}}};
    EXPECT_NEAR(IdleBoostExtra(p), 30 * 24 * kHourCash, 1e-6 * kHourCash);
}

TEST(IdleBoostExtra, BankingEndedBoostsThenOfferingTheRestPaysTheSame) {
    const IdleBoostPeriod all{Ago(12),
                              kNow,
                              kRate,
                              {1, Ago(11), Ago(7)},
                              {{3, Ago(10), Ago(5)}, {2, Ago(9), kNow + kHour}, {5, Ago(3), Ago(1)}}};
    // By the hour from 12 h ago: 0, 1, 5, 5, 5, 2, 2, 1, 1, 4, 4, 1 (the x2 alone pays 9 of them).
    EXPECT_NEAR(IdleBoostExtra(all), 31 * kHourCash, 1e-6);
    EXPECT_NEAR(EndedBoostsExtra(all), 22 * kHourCash, 1e-6);
    IdleBoostPeriod rest = all;
    rest.advert = {};
    rest.items = {{2, Ago(9), kNow + kHour}};
    EXPECT_NEAR(IdleBoostExtra(rest), 9 * kHourCash, 1e-6);

    // A boost that ended in the last instant is banked, not lost in the gap.
    const IdleBoostPeriod justEnded{Ago(2), kNow, kRate, {1, Ago(1), kNow}, {}};
    EXPECT_NEAR(EndedBoostsExtra(justEnded), kHourCash, 1e-6);
}

TEST(IdleBoostExtra, AnAdvertWithNoKnownStartCountsFromTheLastEarning) {
    const IdleBoostPeriod p{Ago(3), kNow, kRate, {1, 0, kNow + kHour}, {}};
    EXPECT_NEAR(IdleBoostExtra(p), 3 * kHourCash, 1e-6);
}

}  // namespace
}  // namespace dv
