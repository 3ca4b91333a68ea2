/*
 * Checks which tutorial steps count as done when nothing but a saved game is there to judge by.
 * Each table row builds a save in a lambda, hands it to FinishedTutorials with the gift's item id,
 * and has the returned step set spelled out as a string of names to compare with the expected one.
 * No scene is booted, so a row's outcome rests on the save's fields and that id. Most of the
 * progress rows differ from an earlier one in few fields, which shows what each step depends on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/MineSavegame.h"
#include "data/SavegameData.h"
#include "guidance/tutorial/TutorialProgress.h"

namespace dv {
namespace {

// The test's own item id. It only has to be the same in Inventory.Set and in the call to
// FinishedTutorials.
constexpr int kGift = 42;

// A save as a new player leaves it after the first `shafts` shafts, the first at `firstLevel`.
SavegameData Played(int shafts, int firstLevel = 1) {
    SavegameData save;
    save.Mines.resize(1);
    // Taken after the resize, because growing the vector later would leave the reference dangling.
    MineSavegame& mine = save.Mines[0];
    for (int i = 0; i < shafts; ++i) mine.CorridorLevel.push_back(i == 0 ? firstLevel : 1);
    // The closing 0 stands for the shaft not bought yet, so the list is one longer than the shaft
    // count: Played(2, 3) gives {3, 1, 0}. Played(0) gives {0}, and firstLevel goes unused.
    mine.CorridorLevel.push_back(0);
    return save;
}

// Names come out in the order of TUTORIALS, whatever order the steps were set in, and each is
// followed by a space. That is why the expected strings end in a space and a save with nothing
// done gives an empty one. As whole strings are compared, a step too many fails just like a
// missing one.
std::string Finished(const TutorialSteps& steps) {
    std::string names;
    for (TutorialType type : TUTORIALS)
        if (steps.test(TutorialIndex(type))) names += std::string(TutorialName(type)) + " ";
    return names;
}

// Each case is a moment a player may quit at; the steps it shows done are the ones the
// player has got past, and the next step is the one the world stands at.
TEST(TutorialProgress, FinishedStepsFollowWhatTheSaveHolds) {
    struct Case {
        const char* moment;
        std::function<SavegameData()> save;
        std::string finished;
    };
    const Case cases[] = {
        {"fresh install", [] { return Played(0); }, ""},
        {"first shaft bought", [] { return Played(1); }, "NewShaft "},
        {"ore in the box",
         [] {
             SavegameData s = Played(1);
             // The elevator's level going from 0 to 1 is what ends WorkerCorridor; the shaft
             // itself is unchanged.
             s.Mines[0].ElevatorLevel = 1;
             return s;
         },
         "NewShaft WorkerCorridor "},
        {"ore lifted",
         [] {
             SavegameData s = Played(1);
             s.Mines[0].ElevatorLevel = 1;
             // The warehouse level does the same for WorkerElevator.
             s.Mines[0].GroundLevel = 1;
             return s;
         },
         "NewShaft WorkerCorridor WorkerElevator "},
        {"first cash delivered",
         [] {
             SavegameData s = Played(1);
             s.Mines[0].ElevatorLevel = s.Mines[0].GroundLevel = 1;
             // Levels stay as they were; net worth above zero is what adds WorkerGround.
             s.Continents[ContinentType::Grass].CashNetworth = 12.5;
             return s;
         },
         "NewShaft WorkerCorridor WorkerElevator WorkerGround "},
        {"first upgrade",
         [] {
             // A first shaft at level 2 finishes the button step and the dialog step together.
             SavegameData s = Played(1, 2);
             s.Mines[0].ElevatorLevel = s.Mines[0].GroundLevel = 1;
             s.Continents[ContinentType::Grass].CashNetworth = 30;
             return s;
         },
         "NewShaft WorkerCorridor WorkerElevator WorkerGround ButtonLevelUp DialogLevelUp "},
        {"first manager hired",
         [] {
             SavegameData s = Played(1, 3);
             s.Mines[0].ElevatorLevel = s.Mines[0].GroundLevel = 1;
             s.Continents[ContinentType::Grass].CashNetworth = 90;
             s.Mines[0].CorridorManagerOrder = 1;
             return s;
         },
         "NewShaft WorkerCorridor WorkerElevator WorkerGround ButtonLevelUp DialogLevelUp HireManager "
         "DialogHireManager "},
        {"second shaft, gift still held",
         [] {
             SavegameData s = Played(2, 3);
             s.Mines[0].ElevatorLevel = s.Mines[0].GroundLevel = 1;
             s.Continents[ContinentType::Grass].CashNetworth = 200;
             s.Mines[0].CorridorManagerOrder = 1;
             // With one gift in hand, the second shaft adds no step to the row before.
             s.Inventory.Set(kGift, 1);
             return s;
         },
         "NewShaft WorkerCorridor WorkerElevator WorkerGround ButtonLevelUp DialogLevelUp HireManager "
         "DialogHireManager "},
        {"second shaft, gift used",
         [] {
             SavegameData s = Played(2, 3);
             s.Mines[0].ElevatorLevel = s.Mines[0].GroundLevel = 1;
             s.Continents[ContinentType::Grass].CashNetworth = 200;
             s.Mines[0].CorridorManagerOrder = 1;
             // Only the count differs from the row above: 1 becoming 0 finishes both shop steps.
             s.Inventory.Set(kGift, 0);
             return s;
         },
         "NewShaft WorkerCorridor WorkerElevator WorkerGround ButtonLevelUp DialogLevelUp HireManager "
         "DialogHireManager ButtonShop ShopUseFirstItem "},
        {"fourth shaft, no advert boost yet",
         [] {
             // The gift is never put in this inventory, and the shop steps are still expected as
             // done.
             SavegameData s = Played(4, 10);
             s.Mines[0].ElevatorLevel = s.Mines[0].GroundLevel = 5;
             s.Continents[ContinentType::Grass].CashNetworth = 5000;
             s.Mines[0].CorridorManagerOrder = 3;
             return s;
         },
         "NewShaft WorkerCorridor WorkerElevator WorkerGround ButtonLevelUp DialogLevelUp HireManager "
         "DialogHireManager ButtonShop ShopUseFirstItem "},
        {"fourth shaft, advert boost taken",
         [] {
             SavegameData s = Played(4, 10);
             s.Mines[0].ElevatorLevel = s.Mines[0].GroundLevel = 5;
             s.Continents[ContinentType::Grass].CashNetworth = 5000;
             s.Mines[0].CorridorManagerOrder = 3;
             // The only change from the row above; an end time as small as 1 is enough for
             // ButtonBoost.
             s.Mines[0].MineBoostx2EndTime = 1;
             return s;
         },
         "NewShaft WorkerCorridor WorkerElevator WorkerGround ButtonLevelUp DialogLevelUp HireManager "
         "DialogHireManager ButtonShop ShopUseFirstItem ButtonBoost "},
        {"second shaft's chest opened",
         [] {
             SavegameData s = Played(2, 3);
             s.Mines[0].ElevatorLevel = s.Mines[0].GroundLevel = 1;
             s.Continents[ContinentType::Grass].CashNetworth = 200;
             s.Mines[0].CorridorManagerOrder = 1;
             s.Inventory.Set(kGift, 1);
             // The steps are not one strict chain: the chest counts as opened while the held gift
             // keeps both shop steps unfinished.
             s.HasOpenTutorialChest = true;
             return s;
         },
         "NewShaft WorkerCorridor WorkerElevator WorkerGround ButtonLevelUp DialogLevelUp HireManager "
         "DialogHireManager OpenFirstChest "},
        // The guide's reminder after the first upgrade has no end: it may come again.
        {"a second mine owned",
         [] {
             SavegameData s = Played(0);
             // This outweighs the rest of the save, which has no shaft bought and would otherwise
             // give an empty list.
             s.CurrentMineUnlocked = 1;
             return s;
         },
         "NewShaft WorkerCorridor WorkerElevator WorkerGround ButtonLevelUp DialogLevelUp HireManager "
         "DialogHireManager ButtonShop ShopUseFirstItem ButtonBoost OpenFirstChest "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Finished(FinishedTutorials(c.save(), kGift)), c.finished) << c.moment;
}

}  // namespace
}  // namespace dv
