// The laboratory tree's rules: what may be bought, checked before any point is charged; no cost at
// the maximum; the reset returning every point ever received; the stars of a level.
#include <gtest/gtest.h>

#include <vector>

#include "data/SavegameData.h"
#include "progression/lab/SkillTree.h"

namespace dv::test {
namespace {

using Row = DataTables::SkillRow;

// Builds a table row whose value is 5 per level, so level 3 reads 15 and a value in a test tells
// its level. The costs hold one entry per level, the first being the price of level 1. A maximum
// of 0 leaves the values empty.
Row Node(int id, int parent, int maxLevel, std::vector<int> costs, int path = 0) {
    Row r;
    r.SkillID = id;
    r.ParentId = parent;
    r.EffectId = 2;
    r.SkillPathID = path;
    r.MaxLevel = maxLevel;
    r.SkillPoint = std::move(costs);
    for (int level = 1; level <= maxLevel; ++level) r.ParamX.push_back(level * 5.0);
    return r;
}

// The tree works on the levels map it was given, so a test can write a level there directly and
// the tree sees it at once. The members are initialised in the order they stand: rows, the index
// over them, the levels, then the tree over both.
struct Tree : ::testing::Test {
    // 0 the root, 1 under it, 2 under 1, 3 a teaser under 0; 4 the root of the Sand path.
    std::vector<Row> rows{Node(0, -1, 1, {2}), Node(1, 0, 3, {1, 2, 3}), Node(2, 1, 2, {4, 5}),
                          Node(3, 0, 0, {0}), Node(4, -1, 1, {1}, 1)};
    // The index holds pointers into rows, so rows must not grow or be reassigned once this has
    // run.
    OrderedMap<int, const Row*> index = [this] {
        OrderedMap<int, const Row*> m;
        for (const Row& r : rows) m.Set(r.SkillID, &r);
        return m;
    }();
    OrderedMap<int, int> levels;
    SkillTree tree{index, levels};

    struct Payment {
        int points;
        int path;
    };
    std::vector<Payment> paid;
    // Plays the part of the wallet. Upgrade calls the function with the price and the path; a
    // false answer means too few points, and only accepted payments are recorded in paid.
    bool Buy(bool unlocked, int id, bool enoughPoints = true) {
        return tree.Upgrade(unlocked, id, [&](int points, int path) {
            if (!enoughPoints) return false;
            paid.push_back({points, path});
            return true;
        });
    }
};

TEST_F(Tree, WhatCanBeBoughtFollowsTheParents) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> saved;
        int id;
        bool unlocked;
        bool can;
    };
    const Case cases[] = {
        {"a root", {}, 0, true, true},
        {"a root while the laboratory is locked", {}, 0, false, false},
        {"a child of a node not bought", {}, 1, true, false},
        {"a child of a bought node", {{0, 1}}, 1, true, true},
        {"a grandchild whose parent is not bought", {{0, 1}}, 2, true, false},
        {"a bought node below its maximum", {{0, 1}, {1, 2}}, 1, true, true},
        {"a node at its maximum", {{0, 1}, {1, 3}}, 1, true, false},
        {"a teaser", {{0, 1}}, 3, true, false},
        {"a node the table does not know", {}, 77, true, false},
    };
    for (const Case& c : cases) {
        // Replaces the contents of the map the tree already looks at, so the levels of one case do
        // not leak into the next.
        levels = {};
        for (auto [id, level] : c.saved) levels.Set(id, level);
        EXPECT_EQ(tree.CanUpgrade(c.unlocked, c.id), c.can) << c.what;
    }
}

TEST_F(Tree, NothingIsChargedForANodeThatCannotBeBought) {
    // The parent not bought, the laboratory locked, the maximum reached, or too few points.
    EXPECT_FALSE(Buy(true, 1));
    EXPECT_FALSE(Buy(false, 0));
    EXPECT_TRUE(paid.empty());
    // The rules allow this purchase and only the payment fails, so the level may rise only after
    // the payment is accepted.
    EXPECT_FALSE(Buy(true, 0, false));
    EXPECT_EQ(tree.Level(0), 0);

    ASSERT_TRUE(Buy(true, 0));
    EXPECT_FALSE(Buy(true, 0));
    // The second try was stopped by the maximum of 1 before the payment was asked for, so there is
    // still just one entry.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].points, 2);
    EXPECT_EQ(paid[0].path, 0);
    EXPECT_EQ(tree.Level(0), 1);
}

TEST_F(Tree, EachLevelCostsItsEntryAndTheMaximumHasNone) {
    // The parent's level is written directly, because node 1 is refused without it.
    levels.Set(0, 1);
    // The current level is the index of the next price: with costs 1, 2 and 3, level 0 asks 1,
    // level 1 asks 2 and level 2 asks 3.
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(tree.NextCost(1), rows[1].SkillPoint[static_cast<size_t>(level)]);
        ASSERT_TRUE(Buy(true, 1));
    }
    EXPECT_EQ(tree.Level(1), 3);
    EXPECT_TRUE(tree.IsMaxLevel(1));
    // No value at all rather than 0, which keeps "nothing left to buy" apart from a price of
    // nothing.
    EXPECT_EQ(tree.NextCost(1), std::nullopt);
    EXPECT_EQ(tree.NextValue(1), std::nullopt);
    EXPECT_DOUBLE_EQ(tree.CurrentValue(1), 15);
}

TEST_F(Tree, AValueIsItsFirstLevelsUntilBought) {
    // Node 2 has level 0 and its parent is not bought either; the values can be read all the same.
    // Current and next are both 5 until level 1, when the next becomes 10.
    EXPECT_DOUBLE_EQ(tree.CurrentValue(2), 5);
    EXPECT_EQ(tree.NextValue(2), 5);
    levels.Set(2, 1);
    EXPECT_EQ(tree.NextValue(2), 10);
}

TEST(SkillTreeReset, ReturnsEveryPointEverReceivedAndKeepsTheCashCounts) {
    SavegameData save;
    save.SkillSaveGame.Set(0, 1);
    save.SkillSaveGame.Set(1, 3);
    // The 2 points left become 30, the net worth. The refund is not summed from the prices of the
    // levels that are cleared.
    save.Continents[ContinentType::Grass] = {
        .SkillPoint = 2, .SkillPointBuyCash = 5, .SkillPointNetworth = 30};
    save.Continents[ContinentType::Sakura] = {
        .SkillPoint = 0, .SkillPointBuyCash = 0, .SkillPointNetworth = 4};
    ResetSkillTree(save);
    EXPECT_TRUE(save.SkillSaveGame.empty());
    EXPECT_EQ(save.Continents[ContinentType::Grass].SkillPoint, 30);
    EXPECT_EQ(save.Continents[ContinentType::Grass].SkillPointBuyCash, 5);
    EXPECT_EQ(save.Continents[ContinentType::Sand].SkillPoint, 0);
    EXPECT_EQ(save.Continents[ContinentType::Sakura].SkillPoint, 4);
}

TEST(SkillTreeStars, TwoLevelsAStar) {
    struct Case {
        int maxLevel, level;
        std::vector<StarFill> stars;
    };
    using S = StarFill;
    // The star count is half the maximum, rounded up, so 5 gives three stars. Star i, counted from
    // 0, is half at level 2i + 1 and full from 2i + 2: at level 3 the first is full, the second
    // half and the third empty. An odd maximum therefore ends on a half star even when reached.
    const Case cases[] = {
        {1, 0, {S::Empty}},
        {1, 1, {S::Half}},
        {5, 3, {S::Full, S::Half, S::Empty}},
        {5, 4, {S::Full, S::Full, S::Empty}},
        {5, 5, {S::Full, S::Full, S::Half}},
        {6, 6, {S::Full, S::Full, S::Full}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        // Stops the test on a mismatch, because the loop below uses StarCount to index the
        // expected stars.
        ASSERT_EQ(StarCount(c.maxLevel), static_cast<int>(c.stars.size())) << c.maxLevel;
        for (int i = 0; i < StarCount(c.maxLevel); ++i)
            EXPECT_EQ(StarAt(c.level, i), c.stars[static_cast<size_t>(i)]) << c.level << " star " << i;
    }
}

}  // namespace
}  // namespace dv::test
