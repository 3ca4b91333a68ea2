// What a chest holds, over the shipped tables and over small tables that push
// the card spread to its edges: every rolled part is handed out exactly once,
// to distinct cards of its rarity, however the rolls fall.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/ChestCardSpread.h"
#include "data/DataTables.h"
#include "engine/Random.h"
#include "progression/chests/ChestRolls.h"

namespace dv::test {
namespace {

using ChestRolls::Contents;

// Loaded on the first call and then shared, so the many seeds below do not read the assets again.
// It is const because the tests share the one copy.
const DataTables& Shipped() {
    static const DataTables tables = DataTables::Load(DEEPVEIN_SOURCE_ASSETS);
    return tables;
}

// Dereferences the row without a check, so the card must be in the table. The result, 0 to 3, also
// serves as an index into the per-rarity arrays.
int RarityOf(const DataTables& t, int card) {
    return t.CollectiblesDictionary.At(card)->RarityID;
}

// Checks one chest against the rarities its rolls gave (a twin source of the
// same seed replays them).
void ExpectEveryRolledPartHandedOut(const DataTables& t, int chest, uint64_t seed) {
    // The replay relies on GenerateParts making its rarity rolls before it draws any card. A draw
    // added ahead of them would put the two sources out of step and fail the comparison.
    Random twin(seed);
    const ChestRolls::RarityParts rolled = ChestRolls::GenerateRarities(t, chest, 0, twin);
    Random random(seed);
    const Contents contents = ChestRolls::GenerateParts(t, chest, random);

    std::array<int, 4> parts{};
    std::array<int, 4> cards{};
    std::set<int> ids;
    for (const auto& [id, n] : contents) {
        // An assertion and not an expectation, because RarityOf below would dereference a missing
        // row.
        ASSERT_TRUE(t.CollectiblesDictionary.Contains(id)) << "card " << id << " is in no table";
        EXPECT_GT(n, 0) << "card " << id;
        EXPECT_TRUE(ids.insert(id).second) << "card " << id << " given twice";
        parts[static_cast<size_t>(RarityOf(t, id))] += n;
        ++cards[static_cast<size_t>(RarityOf(t, id))];
    }
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE("rarity " + std::to_string(r));
        EXPECT_EQ(parts[static_cast<size_t>(r)], rolled[static_cast<size_t>(r)]) << "parts lost or invented";
        // Commons are left out since their number of cards does not come from DifferentCardsOf:
        // they fill what the other rarities leave of the chest's budget.
        if (r > 0)
            EXPECT_EQ(cards[static_cast<size_t>(r)], DifferentCardsOf(static_cast<CollectibleRarity>(r),
                                                                      chest, rolled[static_cast<size_t>(r)]));
    }
}

TEST(ChestRolls, EveryShippedChestHandsOutItsRollsOverItsBudgetOfCards) {
    const DataTables& t = Shipped();
    for (int chest = 0; chest < 4; ++chest) {
        const auto& row = *t.ChestDictionary.At(chest);
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            SCOPED_TRACE("chest " + std::to_string(chest) + ", seed " + std::to_string(seed));
            ExpectEveryRolledPartHandedOut(t, chest, seed);
            // A fresh source with the same seed repeats the chest just checked, this time to
            // compare it with the chest's own row.
            Random random(seed);
            const Contents contents = ChestRolls::GenerateParts(t, chest, random);
            int total = 0;
            for (const auto& pair : contents) total += pair.second;
            // The shipped chests are drawn so that no rule has to stretch them.
            EXPECT_EQ(total, row.PartsInChest);
            // Each entry is a different card, so the size of the contents is the number of cards.
            EXPECT_EQ(contents.size(), static_cast<size_t>(row.DifferentPartsAmount));
        }
    }
}

TEST(ChestRolls, TheSameSeedGivesTheSameChest) {
    Random a(99), b(99), c(100);
    const Contents first = ChestRolls::GenerateParts(Shipped(), 3, a);
    EXPECT_EQ(first, ChestRolls::GenerateParts(Shipped(), 3, b));
    EXPECT_NE(first, ChestRolls::GenerateParts(Shipped(), 3, c));
}

TEST(ChestRolls, ChestTypeOfADraw) {
    // The draws sit on both sides of each limit: below 0.01 is Epic, from 0.01 Rare, and from 0.1
    // Normal, with 1 itself still included.
    const std::pair<float, ChestType> cases[] = {{0.f, ChestType::Epic},    {0.0099f, ChestType::Epic},
                                                 {0.01f, ChestType::Rare},  {0.0999f, ChestType::Rare},
                                                 {0.1f, ChestType::Normal}, {1.f, ChestType::Normal}};
    for (const auto& [r, type] : cases) EXPECT_EQ(ChestRolls::ChestTypeOfDraw(r), type) << r;
    // Legendary chests are never found by chance.
    Random random(3);
    for (int i = 0; i < 5000; ++i) EXPECT_NE(ChestRolls::GenerateChest(random), ChestType::Legendary);
}

TEST(ChestRolls, LootRowsTakeTheirLowerRollAndNotTheirUpper) {
    const DataTables& t = Shipped();
    // Chest 0: Common [0, 8500), Rare [8500, 9700), Epic [9700, 9970), Legendary [9970, 10000).
    const std::pair<int, CollectibleRarity> cases[] = {{0, CollectibleRarity::Common},
                                                       {8499, CollectibleRarity::Common},
                                                       {8500, CollectibleRarity::Rare},
                                                       {9969, CollectibleRarity::Epic},
                                                       {9999, CollectibleRarity::Legendary}};
    for (const auto& [roll, rarity] : cases)
        EXPECT_EQ(ChestRolls::GetRarityFromLootChances(t, roll, 0), rarity);
    // A roll equal to the last row's upper limit matches no row and gives no rarity, so a valid
    // roll runs from 0 to 9999.
    EXPECT_EQ(ChestRolls::GetRarityFromLootChances(t, 10000, 0), std::nullopt);
}

TEST(ChestRolls, TheTutorialChestIsOnePartOfTheFirstRareElevatorCard) {
    EXPECT_EQ(ChestRolls::GenerateTutorialChest(Shipped()), (Contents{{24, 1}}));
}

// Small tables: `commons` Common cards, 9 Rare, 2 Epic, 1 Legendary, and one
// chest whose parts are all guaranteed, so the rarities are known.
DataTables Spread(int chest, int dpa, std::array<int, 4> guaranteed, int commons = 12) {
    DataTables t;
    // Ids run on from one rarity to the next: with 12 Commons they are 0 to 11, the Rares 12 to
    // 20, the Epics 21 and 22, and the Legendary 23.
    int id = 0;
    const std::array<int, 4> counts{commons, 9, 2, 1};
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < counts[static_cast<size_t>(r)]; ++i, ++id)
            t.CollectiblesEntity.Params.push_back({id, 1 + id % 3, r, i, 5, true, 0, 0});
    // The chest holds exactly its guaranteed parts, which leaves none to be rolled.
    const int total = guaranteed[0] + guaranteed[1] + guaranteed[2] + guaranteed[3];
    t.CollectiblePartsChestsEntity.Params = {{chest, total, dpa, 10}};
    // The Common row spans 0 to 10000 and the other rows are empty, starting and ending at 10000,
    // so a roll could only ever give a Common.
    for (int r = 0; r < 4; ++r)
        t.CollectiblePartsLootTablesEntity.Params.push_back(
            {chest, r, guaranteed[static_cast<size_t>(r)], r == 0 ? 0 : 10000, 10000});
    // Needed after the last row, because the lookups go through the dictionaries and not the row
    // lists.
    t.BuildIndexes();
    return t;
}

TEST(ChestRolls, CardsPerRarityAtTheEdgesOfTheSpread) {
    struct Case {
        std::string what;
        int chest;
        int dpa;
        // Serves twice: as the guaranteed parts that build the table and as the parts the chest
        // must hand out.
        std::array<int, 4> parts;
        int commons;
        std::array<int, 4> cards;  // different cards expected per rarity
    };
    // Commons get the budget less the other cards, but at least one card if they have any parts.
    // In the first case 14 - 2 leaves 12; with 95 Rare parts 14 - 9 leaves 5; a budget of 10
    // against 9 + 2 + 1 would leave -2 and is raised to 1. The result is then held to the Common
    // parts and cards there are: 8 asked with 3 parts gives 3, and with 2 cards gives 2.
    const Case cases[] = {
        {"12 Epic parts in a Legendary chest go to 2 cards", 3, 14, {50, 0, 12, 0}, 12, {12, 0, 2, 0}},
        {"9 Epic parts in a Legendary chest go to 1", 3, 14, {50, 0, 9, 0}, 12, {12, 0, 1, 0}},
        {"12 Epic parts in an Epic chest go to 1", 2, 12, {50, 0, 12, 0}, 12, {11, 0, 1, 0}},
        {"25 Rare parts go to 3 cards", 2, 12, {50, 25, 0, 0}, 12, {9, 3, 0, 0}},
        {"95 Rare parts go to 9 at most", 3, 14, {50, 95, 0, 0}, 12, {5, 9, 0, 0}},
        {"a budget used up by the others still gives the Commons a card",
         3,
         10,
         {30, 95, 12, 3},
         12,
         {1, 9, 2, 1}},
        {"a budget below the others' still gives the Commons a card",
         3,
         5,
         {30, 95, 12, 3},
         12,
         {1, 9, 2, 1}},
        {"fewer Common parts than cards asked: one card per part", 0, 8, {3, 0, 0, 0}, 12, {3, 0, 0, 0}},
        {"more Common cards asked than exist: all of them", 0, 8, {40, 0, 0, 0}, 2, {2, 0, 0, 0}},
        {"no Common parts: no Common card", 1, 6, {0, 20, 0, 0}, 12, {0, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DataTables t = Spread(c.chest, c.dpa, c.parts, c.commons);
        // The seed may change which cards are picked and how the parts are split among them, but
        // not the totals per rarity, so each seed must meet the same expectation.
        for (uint64_t seed = 1; seed <= 50; ++seed) {
            Random random(seed);
            const Contents contents = ChestRolls::GenerateParts(t, c.chest, random);
            std::array<int, 4> parts{}, cards{};
            std::set<int> ids;
            for (const auto& [id, n] : contents) {
                // A card listed twice would be counted as two below and could hide a missing one.
                EXPECT_TRUE(ids.insert(id).second);
                parts[static_cast<size_t>(RarityOf(t, id))] += n;
                ++cards[static_cast<size_t>(RarityOf(t, id))];
            }
            EXPECT_EQ(parts, c.parts) << "seed " << seed;
            EXPECT_EQ(cards, c.cards) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace dv::test
