/*
 * Checks what a mine offers for time spent away: the gap between MineLastTimeVisit and a given now
 * becomes seconds, cash and bonus, and the offer is then held in the mine until an advert is
 * answered or the offer is closed. Away builds the mine, and OpenIdleOffer or TakeIdleOffer
 * changes that same MineSavegame, so each later call depends on the stamp and the pending amount
 * the earlier one left. Times are passed in as ticks counted from kNow, so the results don't
 * depend on the real clock.
 */
#include <gtest/gtest.h>

#include "data/MineSavegame.h"
#include "data/SavegameJson.h"
#include "mine/idle/IdleBoostExtra.h"
#include "mine/idle/IdleOffer.h"

namespace dv {
namespace {

constexpr Ticks kNow = 638'000'000'000'000'000;
constexpr Ticks kSecond = kTicksPerSecond;
constexpr Ticks kDay = kTicksPerDay;

// Sets only the rate per second and the last visit; a banked bonus or a pending offer is added by
// the case that needs one.
MineSavegame Away(Ticks since, double rate) {
    MineSavegame mine;
    mine.IdleCash = rate;
    mine.MineLastTimeVisit = since;
    return mine;
}

TEST(IdleOffer, TableOfReturns) {
    struct Case {
        const char* what;
        Ticks away;
        double rate;
        bool offered;
        int64_t seconds;
        bool capped;
    };
    // 59 s against 60 s pins the minimum absence. 40 days are cut to 30: 30 * 86,400 = 2,592,000
    // seconds. A stamp that lies ahead of now gives a negative gap and no offer.
    const Case cases[] = {
        {"59 s", 59 * kSecond, 5, false, 0, false},
        {"60 s", 60 * kSecond, 5, true, 60, false},
        {"40 days", 40 * kDay, 5, true, 2'592'000, true},
        {"no manager, no idle rate", 3 * kDay, 0, false, 0, false},
        {"clock set back a day", -kDay, 5, false, 0, false},
    };
    for (const Case& c : cases) {
        MineSavegame mine = Away(kNow - c.away, c.rate);
        // The 7 banked here and the running 3 passed to OpenIdleOffer make the bonus of 10
        // expected below.
        mine.IdleBonusCashGain = c.offered ? 7 : 0;
        const auto offer = OpenIdleOffer(mine, kNow, 3);
        ASSERT_EQ(offer.has_value(), c.offered) << c.what;
        if (!offer) {
            // A refused offer must leave the stamp alone, or short absences would be lost: after
            // 59 s, one more second makes the full minute.
            EXPECT_EQ(mine.MineLastTimeVisit, kNow - c.away) << c.what << ": the clock is not restarted";
            continue;
        }
        EXPECT_EQ(offer->seconds, c.seconds) << c.what;
        EXPECT_DOUBLE_EQ(offer->cash, c.seconds * c.rate) << c.what;
        EXPECT_DOUBLE_EQ(offer->bonus, 10) << c.what << ": banked and running extra together";
        EXPECT_EQ(offer->Capped(), c.capped) << c.what;
        // An offer uses up both sources, the time and the banked bonus, so neither can be paid by
        // a later one.
        EXPECT_EQ(mine.MineLastTimeVisit, kNow);
        EXPECT_EQ(mine.IdleBonusCashGain, 0);
    }
}

// The second opening comes 90 s after the stamp, past the one minute minimum, so it is the pending
// offer that refuses it and not too short a time.
TEST(IdleOffer, AdvertPaysOnlyTheExtraAndOnlyOnce) {
    MineSavegame mine = Away(kNow - 100 * kSecond, 2);
    const auto offer = OpenIdleOffer(mine, kNow, 0);
    ASSERT_TRUE(offer);
    EXPECT_DOUBLE_EQ(offer->Total(), 200);  // paid plain by the caller at once

    // While the advert plays the game resumes a minute later: the waiting offer is not replaced.
    EXPECT_FALSE(OpenIdleOffer(mine, kNow + 90 * kSecond, 0));
    EXPECT_DOUBLE_EQ(CollectIdleOfferAdvert(mine, 2), 200) << "x2: the plain 200 plus 200 more";
    EXPECT_DOUBLE_EQ(CollectIdleOfferAdvert(mine, 2), 0) << "a second answer pays nothing";

    MineSavegame closed = Away(kNow - 100 * kSecond, 2);
    ASSERT_TRUE(OpenIdleOffer(closed, kNow, 0));
    CloseIdleOffer(closed);
    EXPECT_DOUBLE_EQ(CollectIdleOfferAdvert(closed, 2), 0) << "an advert after the plain close pays nothing";
}

TEST(IdleOffer, PendingOfferSurvivesASaveAndOldSavesHaveNone) {
    SavegameData data;
    data.Mines.push_back(Away(kNow - 100 * kSecond, 2));
    // Opening fills the pending fields of the mine inside data, 100 s * 2 = 200, so they are there
    // to be written.
    ASSERT_TRUE(OpenIdleOffer(data.Mines[0], kNow, 0));
    data.Mines[0].MineBoostx2StartTime = kNow - 5;
    const SavegameData read = ReadSavegameJson(WriteSavegameJson(data));
    EXPECT_DOUBLE_EQ(read.Mines.at(0).PendingIdleOffer, 200);
    EXPECT_EQ(read.Mines.at(0).PendingIdleSeconds, 100);
    EXPECT_EQ(read.Mines.at(0).MineBoostx2StartTime, kNow - 5);

    // This save lacks the start time and the pending fields; a missing key has to read as zero,
    // not fail.
    const MineSavegame old = ReadSavegameJson(R"({"Mines":[{"MineBoostx2EndTime": 5}]})").Mines.at(0);
    EXPECT_EQ(old.MineBoostx2StartTime, 0) << "absent";
    EXPECT_EQ(old.PendingIdleOffer, 0);
}

TEST(IdleOffer, ClockBackADayAndForwardAgainGivesNoNegativeAndNoDoubledOffer) {
    MineSavegame mine = Away(kNow - 2 * 3600 * kSecond, 1);
    // The span covers only the second of the two hours away, so at kNow the extra is 3600 s at
    // rate 1, beside 7200 of plain cash.
    const BoostSpan advert{1, kNow - 3600 * kSecond, kNow + 3600 * kSecond};
    // Reads the mine by reference, so a call made after an offer starts from the moved stamp.
    auto extraAt = [&](Ticks now) {
        return IdleBoostExtra({mine.MineLastTimeVisit, now, mine.IdleCash, advert, {}});
    };

    // The device clock goes back a day: nothing is offered and no extra goes negative.
    const Ticks back = kNow - kDay;
    EXPECT_EQ(extraAt(back), 0);
    EXPECT_FALSE(OpenIdleOffer(mine, back, extraAt(back)));

    // Forward again: one offer for the two hours, then none for the same time a second time.
    const auto offer = OpenIdleOffer(mine, kNow, extraAt(kNow));
    ASSERT_TRUE(offer);
    EXPECT_DOUBLE_EQ(offer->cash, 7200);
    EXPECT_DOUBLE_EQ(offer->bonus, 3600);
    CloseIdleOffer(mine);
    // The offer was closed first, so only the used-up time, a gap of zero, is left to refuse this
    // one.
    EXPECT_FALSE(OpenIdleOffer(mine, kNow, extraAt(kNow)));
    EXPECT_FALSE(OpenIdleOffer(mine, kNow + 59 * kSecond, 0));
}

// A pending offer on a start or a resume: shown again, the time since joining it and being all that is
// paid; while its advert is awaited it stays as it was.
TEST(IdleOffer, TakingAnOfferOnAStartOrAResume) {
    struct Case {
        const char* what;
        double pending;
        Ticks away;
        bool awaitingAdvert;
        bool shown;
        double shownTotal;
        double paidNow;
        int64_t seconds;
    };
    // The fourth row joins both parts: 50 pending for 20 s, plus 100 s * 2 = 200, shows 250 for
    // 120 s and pays only the new 200. With 5 s away nothing is added, and the last row ignores
    // even 100 s because the advert is still awaited.
    const Case cases[] = {
        {"nothing pending, 100 s away", 0, 100 * kSecond, false, true, 200, 200, 100},
        {"nothing pending, 30 s away", 0, 30 * kSecond, false, false, 0, 0, 0},
        {"pending, just killed", 50, 5 * kSecond, false, true, 50, 0, 20},
        {"pending, away 100 s since", 50, 100 * kSecond, false, true, 250, 200, 120},
        {"pending, advert awaited", 50, 100 * kSecond, true, true, 50, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MineSavegame mine = Away(kNow - c.away, 2);
        mine.PendingIdleOffer = c.pending;
        mine.PendingIdleSeconds = c.pending > 0 ? 20 : 0;
        const auto update = TakeIdleOffer(mine, kNow, 0, c.awaitingAdvert);
        ASSERT_EQ(update.has_value(), c.shown);
        if (!update) {
            EXPECT_EQ(mine.PendingIdleOffer, 0);
            continue;
        }
        EXPECT_DOUBLE_EQ(update->shown.Total(), c.shownTotal);
        EXPECT_DOUBLE_EQ(update->paidNow, c.paidNow);
        EXPECT_EQ(update->shown.seconds, c.seconds);
        EXPECT_DOUBLE_EQ(mine.PendingIdleOffer, c.shownTotal) << "the whole offer awaits its advert";
        EXPECT_EQ(mine.PendingIdleSeconds, c.seconds);
        EXPECT_DOUBLE_EQ(CollectIdleOfferAdvert(mine, 2), c.shownTotal)
            << "the advert doubles what was shown";
    }
}

TEST(IdleOffer, ADeliveryNeverMovesTheIdleClockBack) {
    MineSavegame mine = Away(kNow, 2);
    // The stamp keeps the later of the two times. Moved back a day, it would make the opening 30 s
    // later see more than a day away.
    StampIdleClock(mine, kNow - kDay);
    EXPECT_EQ(mine.MineLastTimeVisit, kNow) << "the clock was set back: the stamp stays";
    EXPECT_FALSE(OpenIdleOffer(mine, kNow + 30 * kSecond, 0)) << "so the same time is not offered again";
    StampIdleClock(mine, kNow + kSecond);
    EXPECT_EQ(mine.MineLastTimeVisit, kNow + kSecond);
}

}  // namespace
}  // namespace dv
