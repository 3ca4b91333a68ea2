// The bot's business on the world map, each from a saved game that calls for
// it: a continent bought once the one before is complete, an older mine
// prestiged when the step costs little of the cash and the bot back in its
// newest mine afterwards, the idle cash of the other mines collected after an
// advert, their boost after one; and a row or button below a bar's fold
// scrolled into reach.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "GameProcess.h"
#include "BotFromSave.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "engine/Clock.h"
#include "engine/FilePreferenceStore.h"
#include "engine/Ticks.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

// `owned` mines in order, each with a few levels, the newest on screen.
SavegameData Mines(int owned) {
    SavegameData save;
    for (int order = 0; order < owned; ++order) {
        MineSavegame mine;
        mine.ContinentIndex = order / MINES_PER_CONTINENT;
        mine.MineIndex = order % MINES_PER_CONTINENT;
        mine.CorridorLevel = {5, 5, 5};
        mine.ElevatorLevel = 5;
        mine.GroundLevel = 5;
        save.Mines.push_back(mine);
    }
    save.CurrentMine = save.CurrentMineUnlocked = owned - 1;
    save.CurrentContinentUnlocked = (owned - 1) / MINES_PER_CONTINENT;
    return save;
}

TEST(AutoplayMapMoves, TheBotBuysContinentsPrestigesOldMinesAndCollectsIdleCash) {
    struct Case {
        const char* name;
        std::function<SavegameData()> save;
        const char* event;
        std::function<void(const SavegameData&)> check;
    };
    const Case cases[] = {
        {"the Sand continent, Grass complete",
         [] {
             SavegameData save = Mines(5);
             save.Continents[ContinentType::Grass].Cash = 3e36;
             return save;
         },
         "continent 1 bought",
         [](const SavegameData& s) {
             EXPECT_EQ(s.CurrentContinentUnlocked, 1);
             ASSERT_EQ(s.Mines.size(), 6u);
             EXPECT_LT(s.Continents[ContinentType::Grass].Cash, 3e36 - 2.45e36 + 1e35) << "paid for";
         }},
        {"a prestige of the older mine, a hundredth of the cash",
         [] {
             SavegameData save = Mines(2);
             // Mine number 0's first prestige costs 1e20.
             save.Continents[ContinentType::Grass].Cash = 2e22;
             return save;
         },
         "mine 0 prestiged",
         [](const SavegameData& s) {
             ASSERT_EQ(s.Mines.size(), 2u);
             EXPECT_EQ(s.Mines[0].PrestigeCount, 1);
             EXPECT_EQ(s.Mines[1].PrestigeCount, 0);
             EXPECT_EQ(s.CurrentMine, 1) << "back in the newest mine";
         }},
        {"the idle cash of the older mines",
         [] {
             SavegameData save = Mines(3);
             for (int order : {0, 1}) {
                 MineSavegame& mine = save.Mines[static_cast<size_t>(order)];
                 mine.IdleCash = 1e6;
                 // Two hours away, against the real clock the game starts on.
                 mine.MineLastTimeVisit = SystemClock::SystemNowTicks() - 7200 * kTicksPerSecond;
             }
             return save;
         },
         "continent 0 idle cash collected after an advert",
         [](const SavegameData& s) {
             // 2 h of 1e6 a second in each of two mines, twice for the advert; the mine on screen adds a
             // little.
             EXPECT_GE(s.Continents[ContinentType::Grass].CashNetworth, 2 * 2 * 7200 * 1e6);
         }},
        {"the idle cash of an older Sakura mine, below the bar's fold",
         [] {
             SavegameData save = Mines(12);
             MineSavegame& mine = save.Mines[10];
             mine.IdleCash = 1e6;
             mine.MineLastTimeVisit = SystemClock::SystemNowTicks() - 7200 * kTicksPerSecond;
             return save;
         },
         "continent 2 idle cash collected after an advert",
         [](const SavegameData& s) {
             EXPECT_GE(s.Continents[ContinentType::Sakura].CashNetworth, 2 * 7200 * 1e6);
         }},
        {"a boost of every older mine that earns while idle",
         [] {
             SavegameData save = Mines(3);
             for (int order : {0, 1}) {
                 MineSavegame& mine = save.Mines[static_cast<size_t>(order)];
                 mine.IdleCash = 1e6;
                 // Just left: nothing waits to be collected, all is still to be earned.
                 mine.MineLastTimeVisit = SystemClock::SystemNowTicks();
             }
             return save;
         },
         "continent 0 mines boosted after an advert",
         [](const SavegameData& s) {
             const Ticks now = SystemClock::SystemNowTicks();
             EXPECT_GT(s.Mines[0].MineBoostx2EndTime, now);
             EXPECT_GT(s.Mines[1].MineBoostx2EndTime, now);
         }},
        {"a prestige of an older mine below the bar's fold",
         [] {
             SavegameData save = Mines(12);
             // Only the Sakura cash covers a first step (1e20 for mine number 0) a hundred times.
             save.Continents[ContinentType::Sakura].Cash = 2e22;
             return save;
         },
         "mine 10 prestiged",
         [](const SavegameData& s) {
             ASSERT_EQ(s.Mines.size(), 12u);
             EXPECT_EQ(s.Mines[10].PrestigeCount, 1);
             EXPECT_EQ(s.CurrentMine, 11) << "back in the newest mine";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BotRunFromSave played = PlayBotFromSave(c.save(), "autoplay_map");
        ASSERT_EQ(played.run.exitCode, 0) << played.run.errors;
        EXPECT_NE(played.run.errors.find(c.event), std::string::npos) << played.run.errors.substr(0, 4000);
        c.check(ReadSavegameJson(played.savedJson));
    }
}

}  // namespace
}  // namespace dv::test
