// What the bot takes from the item shop over the shipped item table: an owned
// boost first, nothing while a boost runs, otherwise the most cash for the
// super cash, a boost valued at the income it adds and instant cash at what
// it pays.
#include <gtest/gtest.h>

#include "autoplay/ShopChoice.h"
#include "data/DataTables.h"

namespace dv {
namespace {

// Data/Item: 10 is x2 for an hour (20), 13 x2 for a week (1000), 17 x10 for a day (1200), 18 a
// five-minute x2 not for sale, 30 an hour of instant cash (30), 32 a day of it (350).
TEST(ShopChoice, TakesTheMostCashForItsSuperCash) {
    const DataTables tables = DataTables::Load(DEEPVEIN_SOURCE_ASSETS);
    struct Case {
        const char* name;
        double superCash;
        bool running;
        double income;
        double instantPerSecond;
        OrderedMap<int, int> owned;
        int only;      // the one row the finger reaches, 0 for all
        int expected;  // 0: nothing
        bool use;
    };
    OrderedMap<int, int> gift;
    gift.Set(18, 1);
    const Case cases[] = {
        {"nothing to spend", 0, false, 100, 50, {}, 0, 0, false},
        {"a boost runs", 5000, true, 100, 50, {}, 0, 0, false},
        {"an owned boost first", 5000, false, 100, 50, gift, 0, 18, true},
        {"an hour of x2 beats an hour of instant cash", 20, false, 100, 50, {}, 0, 10, false},
        {"the day of x10 is the best boost", 1500, false, 100, 50, {}, 0, 17, false},
        {"instant cash when it pays more", 1500, false, 100, 1000, {}, 0, 33, false},
        {"the best that can be paid for", 1000, false, 100, 1000, {}, 0, 32, false},
        {"only what the finger reaches", 1500, false, 100, 50, {}, 10, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopSituation now;
        now.superCash = c.superCash;
        now.itemBoostRunning = c.running;
        now.income = c.income;
        now.instantCash = [&c](double seconds) { return seconds * c.instantPerSecond; };
        if (c.only) now.reachable = [&c](int id) { return id == c.only; };
        const std::optional<ShopChoice> choice = ChooseShopItem(tables, c.owned, now);
        ASSERT_EQ(choice.has_value(), c.expected != 0);
        if (!choice) continue;
        EXPECT_EQ(choice->itemId, c.expected);
        EXPECT_EQ(choice->owned, c.use);
    }
}

}  // namespace
}  // namespace dv
