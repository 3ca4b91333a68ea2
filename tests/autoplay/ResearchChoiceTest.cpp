// The bot's choice of research: income per point, the way to an income node counted whole, and
// research without income only once no income can be had.
#include <gtest/gtest.h>

#include <vector>

#include "autoplay/ResearchChoice.h"
#include "data/SavegameData.h"
#include "data/SkillType.h"

namespace dv::test {
namespace {

using Row = DataTables::SkillRow;

Row Node(int id, int parent, SkillType type, std::vector<double> values, std::vector<int> costs,
         int target = 0) {
    Row r;
    r.SkillID = id;
    r.ParentId = parent;
    r.EffectId = static_cast<int>(type);
    r.MaxLevel = static_cast<int>(values.size());
    r.ParamX = std::move(values);
    r.SkillPoint = std::move(costs);
    r.ParamY = target;
    return r;
}

struct Choice : ::testing::Test {
    // 0 root; 1 every mine +10 % for 2 points; 2 mine 0 +50 % for 1 point; 3 rocks cheaper for 1 point;
    // 4, behind 3, every mine +100 % for 1 point.
    std::vector<Row> rows{Node(0, -1, SkillType::Root, {0}, {1}),
                          Node(1, 0, SkillType::AllMinesSkillNode, {10, 20}, {2, 2}),
                          Node(2, 0, SkillType::SingleMineSkillNode, {50}, {1}, 0),
                          Node(3, 0, SkillType::RegionUnlockCost, {5}, {1}),
                          Node(4, 3, SkillType::AllMinesSkillNode, {100}, {1})};
    OrderedMap<int, const Row*> index = [this] {
        OrderedMap<int, const Row*> m;
        for (const Row& r : rows) m.Set(r.SkillID, &r);
        return m;
    }();
    SavegameData save = [] {
        SavegameData s;
        s.UnlockedLaboratory = true;
        s.Mines.resize(2);
        return s;
    }();
    SkillTree tree{index, save.SkillSaveGame};
    std::optional<int> Pick(int points) {
        save.Continents[ContinentType::Grass].SkillPoint = points;
        const auto pick = ChooseResearch(tree, save);
        return pick ? std::optional<int>(pick->id) : std::nullopt;
    }
};

TEST_F(Choice, FollowsTheIncomePerPoint) {
    EXPECT_EQ(Pick(0), std::nullopt);
    // Only the root is offered: it opens the way to all the rest.
    EXPECT_EQ(Pick(5), 0);
    save.SkillSaveGame.Set(0, 1);
    // The rock node leads to +100 % on every mine for 2 points in all: the best way.
    EXPECT_EQ(Pick(5), 3);
    save.SkillSaveGame.Set(3, 1);
    EXPECT_EQ(Pick(5), 4);
    save.SkillSaveGame.Set(4, 1);
    // Mine 0 of two: +50 % of half the income for 1 point beats +10 % of all for 2.
    EXPECT_EQ(Pick(5), 2);
    save.SkillSaveGame.Set(2, 1);
    EXPECT_EQ(Pick(1), std::nullopt) << "the next node costs 2";
    EXPECT_EQ(Pick(2), 1);
}

TEST_F(Choice, NothingWhileTheLaboratoryIsLocked) {
    save.UnlockedLaboratory = false;
    EXPECT_EQ(Pick(10), std::nullopt);
}

TEST_F(Choice, ResearchWithoutIncomeOnceNoIncomeIsLeft) {
    rows = {Node(0, -1, SkillType::Root, {0}, {1}), Node(3, 0, SkillType::RegionUnlockCost, {5, 10}, {3, 3}),
            Node(5, 0, SkillType::ManagerCost, {5}, {1})};
    index = {};
    for (const Row& r : rows) index.Set(r.SkillID, &r);
    save.SkillSaveGame.Set(0, 1);
    EXPECT_EQ(Pick(5), 5) << "the cheapest first";
    save.SkillSaveGame.Set(5, 1);
    EXPECT_EQ(Pick(5), 3);
}

TEST(SkillPointToBuy, WhileAPointCostsATenthOfTheCashAtMost) {
    SavegameData save;
    save.UnlockedLaboratory = true;
    ContinentArray<int> max{};
    max[ContinentType::Grass] = max[ContinentType::Sand] = 50;
    ContinentSavegame& grass = save.Continents[ContinentType::Grass];
    struct Case {
        const char* what;
        double cash;
        int bought, networth;
        std::optional<int> continent;
    };
    const Case cases[] = {
        {"a tenth of the cash", 8.47e16, 0, 0, 0},
        {"just too dear", 8.46e16, 0, 0, std::nullopt},
        {"dearer after points bought", 8.47e16, 1, 1, std::nullopt},
        {"the tree's points all received", 1e30, 0, 50, std::nullopt},
    };
    for (const Case& c : cases) {
        grass.Cash = c.cash;
        grass.SkillPointBuyCash = c.bought;
        grass.SkillPointNetworth = c.networth;
        EXPECT_EQ(SkillPointToBuy(save, max), c.continent) << c.what;
    }
    // Sand's points only once Sand is owned.
    grass.Cash = 0;
    save.Continents[ContinentType::Sand].Cash = 1e30;
    EXPECT_EQ(SkillPointToBuy(save, max), std::nullopt);
    save.CurrentContinentUnlocked = 1;
    EXPECT_EQ(SkillPointToBuy(save, max), 1);
    save.UnlockedLaboratory = false;
    EXPECT_EQ(SkillPointToBuy(save, max), std::nullopt);
}

}  // namespace
}  // namespace dv::test
