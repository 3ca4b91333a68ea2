// How an expedition offer is rolled: the rarity bounds, the duration that
// never reaches its maximum, the super-cash slot and the reward count, the
// size of the offer, and the super cash of a completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Random.h"
#include "progression/expeditions/ExpeditionRoll.h"

namespace dv {
namespace {

using R = ExpeditionRarity;

// Rarity and the super-cash range of 15 to 40 are the same for each row built here; the tests vary
// the duration, the slots and the items.
ExpeditionEntity::Param Row(int64_t min, int64_t max, int slots, std::vector<int> items) {
    ExpeditionEntity::Param row;
    row.Rarity = 1;
    row.DurationMin = min;
    row.DurationMax = max;
    row.SuperCashMin = 15;
    row.SuperCashMax = 40;
    row.NumberItem = slots;
    row.Items = std::move(items);
    return row;
}

// A draw equal to a bound falls to the more common side: 0.009 is Legendary, but 0.01 is already
// Epic, 0.1 Rare and 0.4 Common.
TEST(ExpeditionRoll, RarityBoundsAreStrict) {
    const std::pair<float, R> cases[] = {{0.f, R::Legendary}, {0.009f, R::Legendary}, {0.01f, R::Epic},
                                         {0.05f, R::Epic},    {0.0999f, R::Epic},     {0.1f, R::Rare},
                                         {0.3f, R::Rare},     {0.3999f, R::Rare},     {0.4f, R::Common},
                                         {1.f, R::Common}};
    for (const auto& [r, rarity] : cases) EXPECT_EQ(ExpeditionRoll::RarityFromDraw(r), rarity) << r;
}

TEST(ExpeditionRoll, DurationStaysBelowItsMaximumAndAFixedOneIsKept) {
    struct Case {
        int64_t min, max;
    };
    // With 7200 and 7203 the rolls may give 7200, 7201 and 7202 but not 7203. With both ends at
    // 600 there is no value below the maximum, and 600 itself has to come back.
    for (const Case c : {Case{7200, 7203}, Case{600, 600}}) {
        // The fixed seed makes the run repeatable, and 400 rolls over at most three values are
        // plenty for each to turn up.
        Random random(11);
        std::set<int64_t> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(ExpeditionRoll::CreateExpedition(Row(c.min, c.max, 2, {10, 11}), random).Duration);
        const std::set<int64_t> expected =
            c.min == c.max ? std::set<int64_t>{c.min} : std::set<int64_t>{c.min, c.min + 1, c.min + 2};
        EXPECT_EQ(seen, expected) << c.min << ".." << c.max;
    }
}

TEST(ExpeditionRoll, TheSuperCashSlotComesFirstAndTheListHoldsEverySlot) {
    const std::vector<int> items{10, 11, 14, 16, 30, 31};
    Random random(5);
    int withSuperCash = 0;
    constexpr int kRolls = 2000;
    for (int i = 0; i < kRolls; ++i) {
        const ExpeditionSavegame e = ExpeditionRoll::CreateExpedition(Row(100, 200, 3, items), random);
        ASSERT_EQ(e.ItemID.size(), 3u);
        EXPECT_EQ(e.StartTime, 0) << "only offered";
        const bool superCash = e.ItemID[0] == kExpeditionSuperCashId;
        withSuperCash += superCash;
        // Super cash may stand only in slot 0 and is not among the row's items, so the search
        // starts at slot 1 when it is there.
        for (size_t k = superCash ? 1 : 0; k < e.ItemID.size(); ++k)
            EXPECT_NE(std::find(items.begin(), items.end(), e.ItemID[k]), items.end());
        std::set<int> distinct(e.ItemID.begin(), e.ItemID.end());
        EXPECT_EQ(distinct.size(), e.ItemID.size()) << "each listed item at most once";
    }
    // At a chance of 0.4, 2000 rolls give about 800 with super cash; the tolerance accepts 720 to
    // 880.
    EXPECT_NEAR(withSuperCash / double(kRolls), 0.4, 0.04);
}

// The super-cash slot takes the place of the first shuffled item, so the list
// never reads past the row's items.
TEST(ExpeditionRoll, ARowListingFewerItemsThanSlotsGivesWhatItLists) {
    Random random(3);
    // Repeated so that rolls with and without super cash both come up: either super cash and one
    // listed item, or both listed items, which makes two of the four slots each time.
    for (int i = 0; i < 50; ++i) {
        const ExpeditionSavegame e = ExpeditionRoll::CreateExpedition(Row(100, 200, 4, {10, 11}), random);
        EXPECT_EQ(e.ItemID.size(), 2u);
    }
}

TEST(ExpeditionRoll, SuperCashReachesBothEndsOfItsRange) {
    Random random(9);
    std::set<int> seen;
    // Unlike the duration, this range includes its maximum. The set is sorted, so its first and
    // last entries are the extremes, and they also show that no draw left 15 to 40.
    for (int i = 0; i < 2000; ++i) seen.insert(ExpeditionRoll::SuperCashReward(Row(1, 2, 1, {10}), random));
    EXPECT_EQ(*seen.begin(), 15);
    EXPECT_EQ(*seen.rbegin(), 40);
}

TEST(ExpeditionRoll, TheOfferGrowsAfterMoreThanThreeDaysAway) {
    const Ticks now = kUnixEpochTicks + 400 * kTicksPerDay;
    struct Case {
        const char* name;
        Ticks last;
        std::set<int> sizes;
    };
    // Three days exactly is not yet long enough for a fifth expedition; one second more is. A last
    // completion of 0 means there was none, and it must not be read as an absence of hundreds of
    // days.
    const Case cases[] = {
        {"never completed", 0, {3, 4}},
        {"exactly three days", now - 3 * kTicksPerDay, {3, 4}},
        {"three days and a second", now - 3 * kTicksPerDay - kTicksPerSecond, {3, 4, 5}},
    };
    for (const Case& c : cases) {
        Random random(21);
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(ExpeditionRoll::OfferSize(c.last, now, random));
        EXPECT_EQ(seen, c.sizes) << c.name;
    }
}

}  // namespace
}  // namespace dv
