#include <gtest/gtest.h>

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

}  // namespace
}  // namespace dv
