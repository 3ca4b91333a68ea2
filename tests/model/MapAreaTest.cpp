// The world map's areas and continents for every ownership pattern that
// changes what the player sees: a new game, a mine bought, a full continent
// waiting for the next, a new continent, every mine owned.
#include "model/MapArea.h"

#include <gtest/gtest.h>

#include <string>

namespace dv {
namespace {

using S = AreaState;

TEST(MapArea, StatesForEveryOwnershipPatternThatMatters) {
    struct Case {
        const char* name;
        int mineUnlocked, continentUnlocked;
        // Per area: O owned, S for sale, U undiscovered; lower case when its continent is not owned yet.
        const char* areas;
    };
    const Case cases[] = {
        {"a new game", 0, 0,
         "OSUUU"
         "uuuuu"
         "uuuuu"},
        {"two mines, the third for sale", 1, 0,
         "OOSUU"
         "uuuuu"
         "uuuuu"},
        {"Grass complete, Sand not bought", 4, 0,
         "OOOOO"
         "suuuu"
         "uuuuu"},
        {"Sand bought with its first mine", 5, 1,
         "OOOOO"
         "OSUUU"
         "uuuuu"},
        {"Sand complete", 9, 1,
         "OOOOO"
         "OOOOO"
         "suuuu"},
        {"Sakura bought", 10, 2,
         "OOOOO"
         "OOOOO"
         "OSUUU"},
        {"every mine owned", 14, 2,
         "OOOOO"
         "OOOOO"
         "OOOOO"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (int area = 0; area < kMapAreas; ++area) {
            const char letter = "USO"[static_cast<int>(AreaStateOf(c.mineUnlocked, area))];
            shown += AreaReachable(c.continentUnlocked, area) ? letter : static_cast<char>(letter + 32);
        }
        EXPECT_EQ(shown, c.areas) << c.name;
    }
}

TEST(MapArea, AContinentIsOfferedForThePreviousCashOnceItsMinesAreAllOwned) {
    struct Case {
        const char* name;
        int continentUnlocked, mineUnlocked;
        bool offered;
        int continent, paidIn;
        double price;
        bool complete;
    };
    const Case cases[] = {
        {"Sand, a Grass mine missing", 0, 3, true, 1, 0, 2.45e36, false},
        {"Sand, Grass complete", 0, 4, true, 1, 0, 2.45e36, true},
        {"Sakura, a Sand mine missing", 1, 8, true, 2, 1, 2.25e37, false},
        {"Sakura, Sand complete", 1, 9, true, 2, 1, 2.25e37, true},
        {"nothing after Sakura", 2, 14, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offer = NextContinentOffer(c.continentUnlocked, c.mineUnlocked);
        ASSERT_EQ(offer.has_value(), c.offered);
        if (!offer) continue;
        EXPECT_EQ(offer->continent, c.continent);
        EXPECT_EQ(offer->paidIn, c.paidIn);
        EXPECT_EQ(offer->price, c.price);
        EXPECT_EQ(offer->previousComplete, c.complete);
    }
}

}  // namespace
}  // namespace dv
