// The rules of one station kind's managers over a mine's saved record: which
// manager each hire brings, what a sale pays, and who runs which station.
#include <gtest/gtest.h>

#include <vector>

#include "data/MineSavegame.h"
#include "data/names/MiscParams.h"
#include "model/ManagerRoster.h"

namespace dv {
namespace {

// Hires through the rules as the dialog does; the draws only matter past the fixed first hires.
int HireNext(ManagerRoster& roster, float r = 0, int effectIndex = 0) {
    const int id = roster.ManagerIdAt(roster.NextBuyOrder(), r, effectIndex);
    return roster.Hire(id).BuyOrder;
}

TEST(ManagerRoster, TheFirstTenHiresOfEachKindAreFixedAndNamedByNumber) {
    struct Case {
        ManagerArea area;
        std::vector<int> ids;
        const char* firstName;
    };
    const Case cases[] = {
        {ManagerArea::Corridor, {21, 27, 25, 24, 29, 21, 22, 27, 24, 28}, "矿井管理员NO.1"},
        {ManagerArea::Elevator, {45, 32, 36, 31, 45, 37, 30, 33, 46, 38}, "电梯管理员NO.1"},
        {ManagerArea::Ground, {1, 9, 6, 2, 12, 6, 10, 8, 9, 0}, "仓库管理员NO.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.area));
        MineSavegame mine;
        ManagerRoster roster(mine, c.area);
        std::vector<int> hired;
        // Draws that would pick an executive of the last effect: the fixed hires ignore them.
        for (int i = 0; i < 10; ++i) hired.push_back(roster.Hired().At(HireNext(roster, 1, 2)).ManagerID);
        EXPECT_EQ(hired, c.ids);
        EXPECT_EQ(roster.NextBuyOrder(), 10);
        EXPECT_EQ(roster.Hired().At(0).ManagerName, c.firstName);
        EXPECT_EQ(roster.Hired().At(9).ManagerName.substr(roster.Hired().At(0).ManagerName.size() - 1), "10");
        EXPECT_EQ(roster.Hired().At(4).TimeActiveSkill, 0);
    }
}

TEST(ManagerRoster, LaterHiresDrawTheRarityAtFortyFiveAndEightyPercentAndAnOfferedEffect) {
    struct Case {
        ManagerArea area;
        float r;
        int effectIndex;
        int id;
    };
    const Case cases[] = {
        // Corridor effects 8, 9, 10: ids 3e − 3, 3e − 2, 3e − 1.
        {ManagerArea::Corridor, 0.f, 0, 21},
        {ManagerArea::Corridor, 0.45f, 0, 21},
        {ManagerArea::Corridor, 0.46f, 1, 25},
        {ManagerArea::Corridor, 0.8f, 1, 25},
        {ManagerArea::Corridor, 0.81f, 2, 29},
        {ManagerArea::Corridor, 1.f, 2, 29},
        // Elevator effects 11, 12, 13, 16; the last is the cost cut at 45 to 47.
        {ManagerArea::Elevator, 0.2f, 3, 45},
        {ManagerArea::Elevator, 0.9f, 0, 32},
        // Warehouse effects 1, 3, 4, 5.
        {ManagerArea::Ground, 0.5f, 1, 7},
        {ManagerArea::Ground, 0.3f, 3, 12},
        // An index past the list still lands on an offered effect.
        {ManagerArea::Corridor, 0.f, 7, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.area) << " r " << c.r << " e " << c.effectIndex);
        MineSavegame mine;
        ManagerRoster roster(mine, c.area);
        EXPECT_EQ(roster.ManagerIdAt(10, c.r, c.effectIndex), c.id);
    }
}

TEST(ManagerRoster, PricesFollowTheBuyOrderAndASaleLeavesTheNextPriceAsItWas) {
    MineSavegame mine;
    ManagerRoster roster(mine, ManagerArea::Corridor);
    std::vector<double> prices;
    for (int i = 0; i < 7; ++i) {
        prices.push_back(roster.NextPrice());
        HireNext(roster);
    }
    EXPECT_EQ(prices, (std::vector<double>{50, 200, 400, 800, 3200, 14400, 64800}));

    // Buy order 2 cost 400: half of it, or all of it after an advert.
    const double price = roster.Price(2);
    EXPECT_DOUBLE_EQ(ManagerRoster::SalePrice(price, false), 200);
    EXPECT_DOUBLE_EQ(ManagerRoster::SalePrice(price, true), 400);
    ASSERT_TRUE(roster.Remove(2));
    EXPECT_FALSE(roster.Hired().Contains(2));
    EXPECT_FALSE(roster.Remove(2));
    EXPECT_EQ(roster.NextBuyOrder(), 7);
    EXPECT_DOUBLE_EQ(roster.NextPrice(), 3200 * 4.5 * 4.5 * 4.5);
    EXPECT_EQ(HireNext(roster), 7) << "the gap stays a gap";
}

TEST(ManagerRoster, OneManagerPerStationAndOneStationPerManager) {
    MineSavegame mine;
    ManagerRoster shafts(mine, ManagerArea::Corridor);
    for (int i = 0; i < 3; ++i) HireNext(shafts);

    ASSERT_TRUE(shafts.Assign(1, 0));
    ASSERT_TRUE(shafts.Assign(2, 1));
    EXPECT_EQ(shafts.Assigned(1)->BuyOrder, 0);
    // Another manager on shaft 1 replaces the first there.
    ASSERT_TRUE(shafts.Assign(1, 2));
    EXPECT_EQ(shafts.Assigned(1)->BuyOrder, 2);
    EXPECT_FALSE(shafts.IsAssigned(0));
    // A manager put on shaft 3 leaves shaft 2.
    ASSERT_TRUE(shafts.Assign(3, 1));
    EXPECT_EQ(shafts.Assigned(2), nullptr);
    EXPECT_EQ(shafts.StationsOf(1), std::vector<int>{3});
    // Shaft 1's dialog lists its own manager and the free one, not shaft 3's.
    EXPECT_EQ(shafts.ListedCount(1), 2);
    EXPECT_FALSE(shafts.Assign(4, 9)) << "a buy order never hired";
    ASSERT_TRUE(shafts.Assign(3, -1));
    EXPECT_EQ(shafts.Assigned(3), nullptr);

    ManagerRoster elevator(mine, ManagerArea::Elevator);
    HireNext(elevator);
    HireNext(elevator);
    ASSERT_TRUE(elevator.Assign(0, 1));
    EXPECT_EQ(mine.ElevatorCurrentManager, 1);
    EXPECT_EQ(elevator.StationsOf(1), std::vector<int>{0});
    EXPECT_EQ(elevator.ListedCount(0), 2);
    EXPECT_EQ(ManagerRoster(mine, ManagerArea::Ground).Assigned(0), nullptr);
}

TEST(ManagerRoster, AStaleRecordUnderTheNextOrderIsReplacedAndNoStationKeepsIt) {
    // A damaged save: the next order is 2, yet a record 2 exists and two shafts name it.
    MineSavegame mine;
    ManagerRoster shafts(mine, ManagerArea::Corridor);
    HireNext(shafts);
    HireNext(shafts);
    mine.CorridorManagerDictionary.Set(2, ManagerSavegame{29, "old", 2, 123});
    mine.CorridorCurrentManager.Set(1, 2);
    mine.CorridorCurrentManager.Set(4, 2);
    mine.CorridorCurrentManager.Set(5, 0);

    const int order = HireNext(shafts);
    EXPECT_EQ(order, 2);
    EXPECT_EQ(shafts.Hired().At(2).ManagerID, 25);
    EXPECT_EQ(shafts.Hired().At(2).TimeActiveSkill, 0);
    EXPECT_EQ(shafts.Assigned(1), nullptr);
    EXPECT_EQ(shafts.Assigned(4), nullptr);
    EXPECT_EQ(shafts.Assigned(5)->BuyOrder, 0) << "other managers keep their shafts";

    ManagerRoster ground(mine, ManagerArea::Ground);
    mine.GroundManagerDictionary.Set(0, ManagerSavegame{1, "old", 0, 0});
    mine.GroundCurrentManager = 0;
    HireNext(ground);
    EXPECT_EQ(ground.Assigned(0), nullptr);
}

TEST(ManagerRoster, SellingTakesTheManagerOffEveryStationThatNamesIt) {
    MineSavegame mine;
    ManagerRoster elevator(mine, ManagerArea::Elevator);
    HireNext(elevator);
    elevator.Assign(0, 0);
    ASSERT_TRUE(elevator.Remove(0));
    EXPECT_EQ(mine.ElevatorCurrentManager, -1);
    // A later hire with a reused number would otherwise run the elevator unasked.
    mine.ElevatorManagerOrder = 0;
    HireNext(elevator);
    EXPECT_EQ(elevator.Assigned(0), nullptr);
}

}  // namespace
}  // namespace dv
