// Buying, restarting and entering mines, and the income factors of every mine.
#include <gtest/gtest.h>

#include "model/MineModel.h"
#include "model/ProductionData.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// `count` saved mines in mine order, the last one the latest bought.
void OwnMines(SavegameData& save, int count) {
    // Dropping whatever the save held makes a mine's index in the list equal to its order.
    save.Mines.clear();
    for (int order = 0; order < count; ++order) {
        MineSavegame mine;
        // Five mines to a continent: order 7 is continent 1, mine 2.
        mine.ContinentIndex = order / 5;
        mine.MineIndex = order % 5;
        save.Mines.push_back(mine);
    }
    // This is the zero-based order of the last mine, so three mines give 2.
    save.CurrentMineUnlocked = count - 1;
}

// The number of mines owned before the purchase and the place where the next one must land. The
// new mine's order equals the owned count, so 14 owned gives continent 14 / 5 = 2 and mine 14 % 5
// = 4.
struct NewMineCase {
    int owned;
    int continent;
    int mineIndex;
};

class CreateNewMine : public testing::TestWithParam<NewMineCase> {};

TEST_P(CreateNewMine, AppendsTheNextMineInMineOrder) {
    const NewMineCase c = GetParam();
    ShellStage stage;
    // The save is filled before the boot so that the mine models, compared with it below, start
    // from these mines.
    OwnMines(stage.Save(), c.owned);
    stage.Boot();
    // Read after the boot, so a difference later can only come from CreateNewMine: buying a mine
    // must not move the player into it.
    const int current = stage.Save().CurrentMine;

    ASSERT_TRUE(stage.Game().CreateNewMine());
    const SavegameData& save = stage.Save();
    ASSERT_EQ(save.Mines.size(), static_cast<size_t>(c.owned + 1));
    EXPECT_EQ(save.Mines.back().ContinentIndex, c.continent);
    EXPECT_EQ(save.Mines.back().MineIndex, c.mineIndex);
    EXPECT_EQ(save.CurrentMineUnlocked, c.owned);
    EXPECT_EQ(save.CurrentMine, current);
    ASSERT_EQ(stage.Game().MineModels.size(), save.Mines.size());
    EXPECT_EQ(stage.Game().MineModels.back()->MineOrder(), c.owned);
}

// A step within the first continent, the step into the second, and the very last place.
INSTANTIATE_TEST_SUITE_P(Owned, CreateNewMine,
                         testing::Values(NewMineCase{1, 0, 1}, NewMineCase{5, 1, 0}, NewMineCase{14, 2, 4}),
                         [](const auto& info) { return "After" + std::to_string(info.param.owned); });

TEST(CreateNewMineWithAllFifteen, ChangesNothing) {
    ShellStage stage;
    OwnMines(stage.Save(), 15);
    stage.Boot();
    // Orders 0 to 14 fill three continents of five. The refusal has to leave the save and the
    // models alike untouched.
    EXPECT_FALSE(stage.Game().CreateNewMine());
    EXPECT_EQ(stage.Save().Mines.size(), 15u);
    EXPECT_EQ(stage.Save().CurrentMineUnlocked, 14);
    EXPECT_EQ(stage.Game().MineModels.size(), 15u);
}

TEST(PrestigeMine, KeepsOnlyTheMinesPlaceAndCountsOneMorePrestige) {
    ShellStage stage;
    OwnMines(stage.Save(), 3);
    // A reference into the vector, valid because no mine is added or removed while it is being
    // written through.
    MineSavegame& played = stage.Save().Mines[1];
    played.PrestigeCount = 0;
    played.IdleCash = 55;
    played.ElevatorLevel = 40;
    played.GroundLevel = 12;
    played.CorridorLevel = {30, 20, 5};
    played.ElevatorCurrentManager = 2;
    played.MileStoneUnlockState = 1;
    played.MineLastTimeVisit = kStageStart;
    stage.Save().Mines[2].ElevatorLevel = 9;
    // A copy, not a reference, so it keeps the values from before the prestige.
    const MineSavegame untouched = stage.Save().Mines[2];
    stage.Boot();

    stage.Game().PrestigeMine(1);
    // Starts from a default MineSavegame, so the whole-object comparison demands that cash,
    // levels, managers and milestones are all back at their defaults.
    MineSavegame expected;
    expected.ContinentIndex = 0;
    expected.MineIndex = 1;
    expected.PrestigeCount = 1;
    EXPECT_EQ(stage.Save().Mines[1], expected);
    EXPECT_EQ(stage.Save().Mines[2], untouched);
    ASSERT_EQ(stage.Game().MineModels.size(), 3u);
    // The expected factor is worked out from the stage's own tables, so new table values do not
    // break the test.
    const ProductionData production(stage.Data().Tables());
    EXPECT_DOUBLE_EQ(stage.Game().MineModels[1]->GetStatsIncreaseModel().PrestigeIncreaseFactor,
                     production.MineFactor(1, 1));
}

// ---------------------------------------------------------------- income factors

constexpr int kAllMines = 900, kMineOne = 901, kPastLastMine = 902, kShortList = 903, kUnknown = 999;
// The test also looks these ids up among the saved cards and dereferences the result unchecked, so
// each needs an entry in the save.
constexpr int kCorridorCard = 0, kGroundCard = 10, kElevatorCard = 20;

// The shipped tables with skills and cards whose numbers the cases can name.
DataTables FactorTables() {
    DataTables t = ShippedTables();
    using Skill = DataTables::SkillRow;
    // x holds one percentage per level, so its size is the maximum level: {10, 50} gives a factor
    // of 1.1 at level 1 and 1.5 at level 2. Effect 2 reaches all mines; effect 1 reaches only the
    // mine whose zero-based order is y.
    auto skill = [](int id, int effect, std::vector<double> x, int y) {
        Skill s;
        s.SkillID = id;
        s.ParentId = -1;
        s.EffectId = effect;
        // Has to be read before x is moved from on the next line.
        s.MaxLevel = static_cast<int>(x.size());
        s.ParamX = std::move(x);
        s.ParamY = y;
        s.SkillPoint.assign(s.ParamX.size(), 1);
        s.MaxSkillPoints = s.MaxLevel;
        return s;
    };
    t.SkillEntity.Params = {skill(kAllMines, 2, {10, 50}, 0), skill(kMineOne, 1, {20}, 1),
                            skill(kPastLastMine, 1, {30}, 6), skill(kShortList, 2, {40}, 0)};
    using Card = DataTables::CollectibleRow;
    // The area picks whose worker factor the card raises: 1 corridor, 2 ground, 3 elevator.
    // Secondary effect 3 applies to every mine, while effect 2 applies only to the continent given
    // as target.
    auto card = [](int id, int area, int effect, int target) {
        Card c;
        c.CollectibleID = id;
        c.CollectibleType = area;
        c.MaxLevel = 2;
        c.IsActivated = true;
        c.SecondaryEffectId = effect;
        c.SecondaryEffectTargetId = target;
        return c;
    };
    t.CollectiblesEntity.Params = {card(kCorridorCard, 1, 3, 0), card(kGroundCard, 2, 2, 1),
                                   card(kElevatorCard, 3, 3, 0)};
    // Three common cards could not take a chest's rare parts: these cases open no chest.
    t.CollectiblePartsChestsEntity.Params = {};
    t.CollectiblePartsLootTablesEntity.Params = {};
    using Level = DataTables::CollectibleLevelRow;
    // production becomes the worker factor of the card's area and secondary the mine factor: the
    // corridor card at level 2 gives 1.75 and 1.3.
    auto level = [](int id, int lv, double production, double secondary) {
        Level l;
        l.CollectibleID = id;
        l.CollectibleLevel = lv;
        l.ProductionFactor = production;
        l.PartsRequired = 1;
        l.SecondaryEffectFactor = secondary;
        return l;
    };
    t.CollectibleProductionFactorsEntity.Params = {
        level(kCorridorCard, 1, 1.5, 1.2), level(kCorridorCard, 2, 1.75, 1.3),
        level(kGroundCard, 1, 1.25, 1.1),  level(kGroundCard, 2, 2.0, 1.5),
        level(kElevatorCard, 1, 3.0, 2.0), level(kElevatorCard, 2, 4.0, 3.0)};
    // Comes after the last change to the rows, so that the indexes describe the replaced tables.
    t.BuildIndexes();
    return t;
}

// Everything defaults to 1, the neutral factor, so a case names only what should move. Mine 1 is
// the single-mine skill's target; mines 0 and 5 lie on different continents, which shows up a card
// bound to one of them.
struct Factors {
    double skillMine0 = 1, skillMine1 = 1, cardMine0 = 1, cardMine5 = 1;
    double corridorWorker = 1, groundWorker = 1, elevatorWorker = 1;
};

// A card level of 0 means the card contributes nothing.
struct FactorCase {
    const char* name;
    std::vector<std::pair<int, int>> skills;  // id, level
    int corridorLevel, groundLevel, elevatorLevel;
    Factors expected;
};

class UpdateStatIncreaseModel : public testing::TestWithParam<FactorCase> {};

TEST_P(UpdateStatIncreaseModel, SetsEveryMinesFactorsFromSkillsAndCards) {
    const FactorCase& c = GetParam();
    ShellStage stage(FactorTables());
    SavegameData& save = stage.Save();
    // Six is the fewest mines that reach the second continent: orders 0 to 4 are on continent 0
    // and order 5 is on continent 1.
    OwnMines(save, 6);
    for (const auto& [id, level] : c.skills) save.SkillSaveGame.Set(id, level);
    save.CollectibleSavegames.Find(kCorridorCard)->Level = c.corridorLevel;
    save.CollectibleSavegames.Find(kGroundCard)->Level = c.groundLevel;
    save.CollectibleSavegames.Find(kElevatorCard)->Level = c.elevatorLevel;
    stage.Boot();
    GameController& game = stage.Game();
    ASSERT_EQ(game.MineModels.size(), 6u);
    // A marker value no case produces: the update must leave the prestige factor alone, which is
    // checked as 7 after both passes.
    for (auto& mine : game.MineModels) mine->GetStatsIncreaseModel().PrestigeIncreaseFactor = 7;

    // Twice: it starts from 1 every time instead of multiplying onto the last result.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        game.UpdateStatIncreaseModel();
        const auto& m0 = game.MineModels[0]->GetStatsIncreaseModel();
        const auto& m1 = game.MineModels[1]->GetStatsIncreaseModel();
        const auto& m5 = game.MineModels[5]->GetStatsIncreaseModel();
        EXPECT_DOUBLE_EQ(m0.MineSkillIncreaseFactor, c.expected.skillMine0);
        EXPECT_DOUBLE_EQ(m1.MineSkillIncreaseFactor, c.expected.skillMine1);
        EXPECT_DOUBLE_EQ(m0.MineCollectibleIncreaseFactor, c.expected.cardMine0);
        EXPECT_DOUBLE_EQ(m5.MineCollectibleIncreaseFactor, c.expected.cardMine5);
        // Unlike the mine factors, worker factors are the same in every mine, whatever continent
        // the card's secondary effect is bound to.
        for (const auto* m : {&m0, &m1, &m5}) {
            EXPECT_DOUBLE_EQ(m->CorridorWorkerIncreaseFactor, c.expected.corridorWorker);
            EXPECT_DOUBLE_EQ(m->GroundWorkerIncreaseFactor, c.expected.groundWorker);
            EXPECT_DOUBLE_EQ(m->ElevatorWorkerIncreaseFactor, c.expected.elevatorWorker);
            EXPECT_DOUBLE_EQ(m->PrestigeIncreaseFactor, 7);
        }
    }
}

// SkillsMultiply gives mine 1 both skills, 1.1 * 1.2 = 1.32, and mine 0 only the first. In
// CardsTogether the ground card's 1.1 counts only on continent 1, so mine 5 gets 1.3 * 1.1 * 2.0 =
// 2.86 and mine 0 gets 2.6. The saved levels that match no row, such as an unknown skill, level 2
// of a one-level skill, or card level 3 of 2, leave the factors at 1 and are not clamped to the
// nearest row.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateStatIncreaseModel,
    testing::Values(
        FactorCase{"Nothing", {}, 0, 0, 0, {}},
        FactorCase{"AllMinesSkill", {{kAllMines, 2}}, 0, 0, 0, {.skillMine0 = 1.5, .skillMine1 = 1.5}},
        FactorCase{"SingleMineSkill", {{kMineOne, 1}}, 0, 0, 0, {.skillMine1 = 1.2}},
        FactorCase{"SkillsMultiply",
                   {{kAllMines, 1}, {kMineOne, 1}},
                   0,
                   0,
                   0,
                   {.skillMine0 = 1.1, .skillMine1 = 1.1 * 1.2}},
        FactorCase{"SingleMineSkillPastTheLastMine", {{kPastLastMine, 1}}, 0, 0, 0, {}},
        FactorCase{
            "SavedSkillsTheTablesDoNotCover", {{kUnknown, 1}, {kShortList, 2}, {kAllMines, 0}}, 0, 0, 0, {}},
        FactorCase{"CardsAtLevelZero", {}, 0, 0, 0, {}},
        FactorCase{"GlobalCard", {}, 1, 0, 0, {.cardMine0 = 1.2, .cardMine5 = 1.2, .corridorWorker = 1.5}},
        FactorCase{"ContinentalCardOnItsContinentOnly", {}, 0, 2, 0, {.cardMine5 = 1.5, .groundWorker = 2.0}},
        FactorCase{"CardLevelBeyondTheTable", {}, 0, 0, 3, {}},
        FactorCase{"CardsTogether",
                   {},
                   2,
                   1,
                   1,
                   {.cardMine0 = 1.3 * 2.0,
                    .cardMine5 = 1.3 * 1.1 * 2.0,
                    .corridorWorker = 1.75,
                    .groundWorker = 1.25,
                    .elevatorWorker = 3.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateStatIncreaseModelWithAMine, LetsTheMineRecomputeItsIdleCash) {
    ShellStage stage;
    stage.BootIntoMine();
    FakeMineController& mine = AddFakeMineController(stage);
    // One callback must reach the mine exactly once.
    stage.Game().InvokeOnWorkshopChangeCallback();
    EXPECT_EQ(mine.idleCashUpdates, 1);
}

}  // namespace
}  // namespace dv::test
