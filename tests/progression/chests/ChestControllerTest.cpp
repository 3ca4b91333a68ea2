// The chest controller in a booted game over the shipped tables: the chests
// of days away and of adverts, the tutorial's first chest, and an opened
// chest, which is credited, spent and written in one go.
#include <gtest/gtest.h>

#include <string>

#include "data/names/MiscParams.h"
#include "engine/Ticks.h"
#include "progression/chests/ChestController.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// The game is booted into a mine on construction, because Chests() dereferences the game's
// controller pointer. Save() returns a reference, so a test sets up its case by writing fields
// straight into the save.
struct ChestStage {
    ChestStage() { stage.BootIntoMine(); }
    ChestController& Chests() { return *stage.Game().ChestController; }
    SavegameData& Save() { return stage.Save(); }
    ShellStage stage;
};

// Adds up the four chest types, so a case can fix how many chests come without fixing which types
// they are.
int Total(const ChestController::ChestCounts& counts) {
    return counts[0] + counts[1] + counts[2] + counts[3];
}

TEST(ChestController, DailyChestsCountTheLocalMidnightsAwayUpToFive) {
    struct Case {
        std::string what;
        bool unlocked;
        // The last grant, in days before now; unset for never.
        std::optional<double> lastDaysAgo;
        int chests;
    };
    const Case cases[] = {
        {"a first check", true, std::nullopt, 1},
        {"the same day", true, 0.01, 0},
        {"two midnights", true, 2, 2},
        {"five midnights", true, 5, 5},
        {"nine midnights", true, 9, 5},
        {"a clock set back a day", true, -1, 0},
        {"a locked workshop", false, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChestStage s;
        SavegameData& save = s.Save();
        save.UnlockedWorkshop = c.unlocked;
        const Ticks now = s.stage.clock.NowTicks();
        // Whole days keep the time of day, so 2 puts the last grant 172800 seconds back, across
        // two midnights, and -1 puts it a day into the future. The 0.01 is 864 seconds, which
        // stays on the same local day only while the stage's clock stands further than that past
        // midnight.
        save.ChestReceiveLastTime = c.lastDaysAgo ? now - TicksFromSeconds(*c.lastDaysAgo * 86400) : 0;
        // Starts away from 0, so that a reset and a count left alone give different results.
        save.ChestReceivedFromAdDaily = 3;
        // Kept because a check that grants nothing must leave the stored time as it was, even one
        // that lies in the future.
        const Ticks before = save.ChestReceiveLastTime;

        EXPECT_EQ(Total(s.Chests().GenerateDailyChest()), c.chests);
        EXPECT_EQ(save.ChestReceiveLastTime, c.chests > 0 ? now : before);
        // A grant restarts the advert chances; no grant leaves them alone.
        EXPECT_EQ(save.ChestReceivedFromAdDaily, c.chests > 0 ? 0 : 3);
        // Asked again the same day: nothing more.
        EXPECT_EQ(Total(s.Chests().GenerateDailyChest()), 0);
    }
}

TEST(ChestController, AdvertChancesFallFromAHalfToAFifthAndOnlyOnceTheWorkshopIsOpen) {
    ChestStage s;
    SavegameData& save = s.Save();
    save.UnlockedWorkshop = false;
    // At a chance of 0.2 or more per advert, fifty misses in a row would come up about once in
    // 70,000 runs, so a count of 0 shows the lock at work and not bad luck.
    for (int i = 0; i < 50; ++i) s.stage.Game().OnAdvertWatchedCallback.Invoke();
    EXPECT_EQ(ChestController::ChestCount(), 0);

    save.UnlockedWorkshop = true;
    constexpr int kAdverts = 600;
    for (int i = 0; i < kAdverts; ++i) s.stage.Game().OnAdvertWatchedCallback.Invoke();
    // No chest is opened in this test and the count stood at 0 before, so the chests held are
    // exactly those the adverts gave.
    const int won = ChestController::ChestCount();
    EXPECT_EQ(save.ChestReceivedFromAdDaily, won);
    // After the first few, every advert has a 0.2 chance: about 120 of 600.
    EXPECT_GT(won, 85);
    // The count of 600 draws at 0.2 has a standard deviation of about 9.8, so the limits lie some
    // three and a half below and four above the expected 120.
    EXPECT_LT(won, 160);
}

TEST(ChestController, TheFirstNormalChestIsTheTutorialsAndOnlyTheFirst) {
    ChestStage s;
    s.Save().HasOpenTutorialChest = false;
    // The Rare chest is asked for first, while the tutorial is still pending, to show that it
    // leaves the flag for the Normal one. The size counts different cards, not parts.
    EXPECT_EQ(s.Chests().GenerateParts(1).size(), 8u) << "a Rare chest is never the tutorial's";
    EXPECT_FALSE(s.Save().HasOpenTutorialChest);
    EXPECT_EQ(s.Chests().GenerateParts(0), (ChestRolls::Contents{{24, 1}}));
    EXPECT_TRUE(s.Save().HasOpenTutorialChest);
    EXPECT_EQ(s.Chests().GenerateParts(0).size(), 5u);
}

TEST(ChestController, OpeningCreditsSpendsAndWritesTheChestInOneGo) {
    ChestStage s;
    s.Save().ChestSavegames = {};
    EXPECT_TRUE(s.Chests().OpenChest(ChestType::Rare).empty()) << "none held";

    // Two are held so that the one left in the stored save shows that a single chest was spent.
    s.Save().ChestSavegames.Set(static_cast<int>(ChestType::Normal), 2);
    s.Save().HasOpenTutorialChest = false;
    const auto opened = s.Chests().OpenChest(ChestType::Normal);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].id, 24);
    EXPECT_TRUE(opened[0].levelUp) << "the tutorial's part makes the card the player's own";

    // Read back from storage and not from the live save, so the spent chest, the tutorial flag and
    // the credited card must all have been written.
    const std::optional<SavegameData> stored = s.stage.StoredSave();
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored->ChestSavegames.Find(0), 1);
    EXPECT_TRUE(stored->HasOpenTutorialChest);
    EXPECT_EQ(stored->CollectibleSavegames.Find(24)->Level, 1);
}

TEST(ChestController, TheLevelUpMarkOnlyWhereALevelRose) {
    ChestStage s;
    const DataTables& tables = s.stage.Data().Tables();
    for (bool maxed : {true, false}) {
        SCOPED_TRACE(maxed ? "every card at its maximum" : "every card a part short of its next level");
        // Every card is prepared, because the roll may pick any of them.
        for (auto& [id, card] : s.Save().CollectibleSavegames) {
            const auto& row = *tables.CollectiblesDictionary.At(id);
            card.Level = maxed ? row.MaxLevel : 1;
            // One part short of level 2 means that even a single part raises the card, whatever
            // amount the chest gives it.
            card.Parts = maxed ? 0 : tables.CollectibleLevelsDictionary.At(id).At(2)->PartsRequired - 1;
        }
        s.Save().ChestSavegames.Set(static_cast<int>(ChestType::Epic), 1);
        const auto opened = s.Chests().OpenChest(ChestType::Epic);
        // Stops the test on a wrong size, since the loop below would pass on an empty result
        // without checking a card.
        ASSERT_EQ(opened.size(), 12u);
        for (const auto& card : opened) {
            EXPECT_EQ(card.levelUp, !maxed) << "card " << card.id;
            if (maxed) {
                // Parts given to a card at its maximum level do not pile up on it.
                EXPECT_EQ(s.Save().CollectibleSavegames.Find(card.id)->Parts, 0);
            }
        }
    }
}

}  // namespace
}  // namespace dv::test
