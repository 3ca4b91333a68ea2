#include <gtest/gtest.h>

#include <array>

#include "SaveFixtures.h"
#include "data/SavegameJson.h"

namespace dv {
namespace {

// A player at the end of the game: every mine bought, managers hired and sold,
// cards, skills, boosts and expeditions under way, cash near 1e175. Loading it
// and saving it back must change nothing, not a digit.
TEST(LateGameSave, LoadsAndSavesBackByteForByte) {
    const std::string text = test::ReadSaveFixture("late-game.json");
    ASSERT_FALSE(text.empty());
    SavegameData data = ReadSavegameJson(text);
    const FixupReport report = FixSavegame(data, test::FixtureLimits());
    EXPECT_TRUE(report.damage.empty()) << report.damage.front();
    EXPECT_TRUE(report.tableChanges.empty()) << report.tableChanges.front();

    ASSERT_EQ(data.Mines.size(), 15u);
    EXPECT_EQ(data.Mines[14].MineOrder(), 14);
    EXPECT_EQ(data.LocalNotificationDictionary.At(1), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(WriteSavegameJson(data), text);
}

// The continents are one record each in code and flat members in the document:
// every stored name reaches its own continent's field (a round trip alone would
// not notice two continents swapped both ways).
TEST(LateGameSave, EachContinentsMembersReachItsOwnRecord) {
    const SavegameData data = ReadSavegameJson(test::ReadSaveFixture("late-game.json"));
    const auto& grass = data.Continents[ContinentType::Grass];
    const auto& sand = data.Continents[ContinentType::Sand];
    const auto& sakura = data.Continents[ContinentType::Sakura];
    EXPECT_EQ(grass.Cash, 4.567890123456789e+141);
    EXPECT_EQ(sand.Cash, 8.1234567e+170);
    EXPECT_EQ(sakura.Cash, 123456.78);
    EXPECT_EQ(data.SuperCash, 98765.0);
    EXPECT_EQ(grass.CashNetworth, 9.87654321098765e+145);
    EXPECT_EQ(sand.CashNetworth, 1.2e+175);
    EXPECT_EQ(sakura.CashNetworth, 3.333333333333334e+20);
    EXPECT_EQ(data.SuperCashNetworth, 1234567.5);
    EXPECT_EQ((std::array{grass.SkillPoint, sand.SkillPoint, sakura.SkillPoint}), (std::array{3, 17, 250}));
    EXPECT_EQ((std::array{grass.SkillPointBuyCash, sand.SkillPointBuyCash, sakura.SkillPointBuyCash}),
              (std::array{40, 22, 1}));
    EXPECT_EQ((std::array{grass.SkillPointNetworth, sand.SkillPointNetworth, sakura.SkillPointNetworth}),
              (std::array{612, 480, 260}));
}

}  // namespace
}  // namespace dv
