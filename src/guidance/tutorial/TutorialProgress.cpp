/*
 * Derives the finished tutorial steps from the state of a saved game. A save past the first mine
 * has every step but one set; an earlier one is judged by its first mine, the grass continent's
 * cash, the inventory and the chest flag.
 */
#include "guidance/tutorial/TutorialProgress.h"

#include "data/ContinentType.h"
#include "data/MineSavegame.h"
#include "data/SavegameData.h"

namespace dv {

namespace {

// Counts only the unbroken run of bought shafts from the front: levels 3, 1, 0, 2 give 2.
int BoughtShafts(const MineSavegame& mine) {
    int bought = 0;
    for (int level : mine.CorridorLevel) {
        if (level <= 0) break;
        ++bought;
    }
    return bought;
}

}  // namespace

TutorialSteps FinishedTutorials(const SavegameData& save, int giftItem) {
    TutorialSteps done;
    if (save.CurrentMineUnlocked > 0) {
        done.set();
        // Told again whenever it comes up, by design.
        done.reset(TutorialIndex(TutorialType::ClickWorkerAgain));
        return done;
    }
    if (save.Mines.empty()) return done;
    const MineSavegame& mine = save.Mines.front();
    const int shafts = BoughtShafts(mine);
    const int firstLevel = shafts > 0 ? mine.CorridorLevel.front() : 0;
    const int* gifts = giftItem > 0 ? save.Inventory.Find(giftItem) : nullptr;
    // The gift counts as used once a second shaft is bought and none is left in the inventory.
    // With a giftItem of 0 or less nothing is looked up, so two shafts are enough.
    const bool giftUsed = shafts >= 2 && !(gifts && *gifts > 0);
    auto mark = [&done](TutorialType type, bool finished) { done.set(TutorialIndex(type), finished); };

    mark(TutorialType::NewShaft, shafts >= 1);
    // The elevator shows with the first ore in a box, the warehouse with the first ore lifted.
    mark(TutorialType::WorkerCorridor, mine.ElevatorLevel > 0);
    mark(TutorialType::WorkerElevator, mine.GroundLevel > 0);
    mark(TutorialType::WorkerGround, save.Continents[ContinentType::Grass].CashNetworth > 0);
    mark(TutorialType::ButtonLevelUp, firstLevel > 1);
    mark(TutorialType::DialogLevelUp, firstLevel > 1);
    mark(TutorialType::HireManager, mine.CorridorManagerOrder > 0);
    mark(TutorialType::DialogHireManager, mine.CorridorManagerOrder > 0);
    // From the third shaft on the shop steps are done even if the gift is still unused.
    mark(TutorialType::ButtonShop, shafts > 2 || giftUsed);
    mark(TutorialType::ShopUseFirstItem, shafts > 2 || giftUsed);
    mark(TutorialType::ButtonBoost, shafts > 4 || mine.MineBoostx2EndTime > 0);
    mark(TutorialType::OpenFirstChest, save.HasOpenTutorialChest);
    return done;
}

}  // namespace dv
