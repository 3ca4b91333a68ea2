// The bot's errands that begin off screen: an item shop row below the fold,
// scrolled to and bought, and a running expedition, boosted through the world
// map once its boost is allowed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "GameProcess.h"
#include "BotFromSave.h"
#include "data/ExpeditionSavegame.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "engine/Clock.h"
#include "engine/FilePreferenceStore.h"
#include "engine/Ticks.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

constexpr Ticks kMinute = 60 * kTicksPerSecond;

// One mine with three shafts, so the menu shows the shop and the world map.
SavegameData OneMine() {
    SavegameData save;
    MineSavegame mine;
    mine.CorridorLevel = {5, 5, 5};
    mine.ElevatorLevel = 5;
    mine.GroundLevel = 5;
    save.Mines.push_back(mine);
    return save;
}

TEST(AutoplayShopAndExpedition, TheBotReachesARowBelowTheFoldAndBoostsARunningExpedition) {
    // Against the real clock the game starts on.
    const Ticks startedAt = SystemClock::SystemNowTicks() - 40 * kMinute;
    struct Case {
        const char* name;
        std::function<SavegameData()> save;
        const char* event;
        std::function<void(const SavegameData&)> check;
    };
    const Case cases[] = {
        // The two best buys for their super cash, a day of x10 and a week of instant cash, are both
        // in the list's lower part; which of them wins is a near thing between the played and the
        // idle rate.
        {"the best buy sits below the fold",
         [] {
             SavegameData save = OneMine();
             save.SuperCash = 5000;
             return save;
         },
         "chosen below the fold",
         [](const SavegameData& s) {
             // Spent: what it had and has earned since (levels pay some), less what is left.
             const double spent = 5000 + s.SuperCashNetworth - s.SuperCash;
             EXPECT_TRUE(spent == 1400 || spent == 1150) << spent;
             if (spent == 1400) {
                 EXPECT_TRUE(s.BoostMultipleEndTime.Contains(10)) << "the x10 boost runs";
             } else {
                 EXPECT_GT(s.Continents[ContinentType::Grass].CashNetworth, 1e6) << "a week paid";
             }
         }},
        {"an expedition forty minutes under way",
         [startedAt] {
             SavegameData save = OneMine();
             save.UnlockedExpedition = true;
             ExpeditionSavegame e;
             e.Rarity = 0;
             e.ItemID = {10, 30};
             e.Duration = 3 * 3600;
             e.StartTime = startedAt;
             save.CurrentExpedition = e;
             save.ExpeditionLastBoostTime = startedAt;
             return save;
         },
         "expedition boosted",
         [startedAt](const SavegameData& s) {
             ASSERT_TRUE(s.CurrentExpedition);
             // The advert's hour, or the free half hour.
             const Ticks moved = startedAt - s.CurrentExpedition->StartTime;
             EXPECT_TRUE(moved == 60 * kMinute || moved == 30 * kMinute) << moved;
             EXPECT_GT(s.ExpeditionLastBoostTime, startedAt);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BotRunFromSave played = PlayBotFromSave(c.save(), "autoplay_errands");
        ASSERT_EQ(played.run.exitCode, 0) << played.run.errors;
        EXPECT_NE(played.run.errors.find(c.event), std::string::npos) << played.run.errors.substr(0, 4000);
        c.check(ReadSavegameJson(played.savedJson));
    }
}

}  // namespace
}  // namespace dv::test
