// The workshop in a booted game: a card tapped slides up its detail, an owned
// card made active sets its station's factor in every mine and dresses the
// station's workers, a locked card cannot be made active, and the boards page
// between their ends.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ManagedMine.h"
#include "data/names/Animation.h"
#include "data/names/DataResources.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/stations/CorridorWorkerController.h"
#include "mine/stations/ElevatorController.h"
#include "mine/stations/ElevatorWorkerController.h"
#include "mine/upgrades/DialogUpgrade.h"
#include "model/MineModel.h"
#include "progression/workshop/WorkShop.h"
#include "progression/workshop/WorkerCard.h"
#include "progression/workshop/WorkerDetail.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// One mine with a bought shaft, so the scene has diggers to dress.
void OneShaft(MemoryPreferenceStore& store) {
    // Handed to the ShellStage constructor, so the boot loads this as an ordinary stored game.
    store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(ManagedMineSave()));
}

// Shows the workshop over the mine booted from that save and runs one frame before a test acts.
// The dialog pointer is borrowed from the game's dialog controller, so it is fetched after the
// boot.
struct WorkshopStage {
    WorkshopStage() : stage(OneShaft) {
        stage.BootIntoMine();
        dialog = stage.Game().DialogController->Get<WorkShop>(DialogId::WorkShop);
        dialog->OnShow();
        stage.Frame();
    }
    // Writes the level alone and refreshes no card. The id must already have an entry in the save,
    // as the result of Find is used directly.
    void Own(int id, int level) { stage.Save().CollectibleSavegames.Find(id)->Level = level; }
    // Looks the expected factor up by card and level, so the test follows the tables instead of
    // repeating their numbers.
    double ProductionFactor(int id, int level) {
        return stage.Data().Tables().CollectibleLevelsDictionary.At(id).At(level)->ProductionFactor;
    }
    ShellStage stage;
    WorkShop* dialog = nullptr;
};

TEST(WorkShop, AnOwnedCardMadeActiveSetsItsStationEverywhereAndDressesItsWorkers) {
    WorkshopStage s;
    ASSERT_NE(s.dialog, nullptr);
    EXPECT_TRUE(s.stage.Save().UnlockedWorkshop);
    s.Own(9, 3);
    WorkerCard* card = s.dialog->Card(9);
    ASSERT_NE(card, nullptr);
    card->button->Click();
    // Runs a little past the slide, so the detail has come to rest before its button is used.
    s.stage.Run(WorkShop::kSlideSeconds + 0.1);
    ASSERT_TRUE(s.dialog->DetailShown());
    EXPECT_EQ(s.dialog->WorkerDetail->CurrentWorkerCard.Get(), card);
    EXPECT_TRUE(s.dialog->WorkerDetail->buttonActive->GetGameObject().ActiveSelf());

    s.dialog->WorkerDetail->buttonActive->Click();
    EXPECT_EQ(s.stage.Save().CurrentActiveCorridorCard, 9);
    // The choice of card belongs to the save, not to the mine on screen, so each model that exists
    // must carry the factor; empty slots are skipped.
    for (const auto& mine : s.stage.Game().MineModels)
        if (mine)
            EXPECT_DOUBLE_EQ(mine->GetStatsIncreaseModel().CorridorWorkerIncreaseFactor,
                             s.ProductionFactor(9, 3));
    EXPECT_TRUE(card->check->ActiveSelf());
    EXPECT_FALSE(s.dialog->Card(0)->check->ActiveSelf()) << "one active card per station";
    auto* digger = s.stage.GetWorld().FindObjectOfType<CorridorWorkerController>();
    ASSERT_NE(digger, nullptr);
    EXPECT_EQ(digger->Skeleton()->SkinName(), ANIMATION::WORKER_SKIN[9]);
    // The elevator is untouched.
    EXPECT_EQ(s.stage.GetWorld().FindObjectOfType<ElevatorWorkerController>()->Skeleton()->SkinName(),
              ANIMATION::WORKER_SKIN[0]);
}

TEST(WorkShop, ALockedCardShowsNoActivateButtonAndCannotBeMadeActive) {
    WorkshopStage s;
    WorkerCard* card = s.dialog->Card(27);
    ASSERT_TRUE(card->IsLock());
    EXPECT_TRUE(card->goLock->ActiveSelf());
    s.dialog->ShowDetail(*card);
    EXPECT_FALSE(s.dialog->WorkerDetail->buttonActive->GetGameObject().ActiveSelf());
    // The button is hidden, so its handler is called directly: the refusal must hold there too.
    s.dialog->WorkerDetail->OnClickActive();
    // Had the locked card been accepted, this would read 27.
    EXPECT_EQ(s.stage.Save().CurrentActiveElevatorCard, 20);
}

TEST(WorkShop, ATapBesideTheDetailSlidesItAway) {
    WorkshopStage s;
    s.dialog->ShowDetail(*s.dialog->Card(10));
    s.stage.Run(WorkShop::kSlideSeconds + 0.1);
    s.dialog->DetailShade->Click();
    // DetailShown stays true through the slide out and turns false only once the slide has ended,
    // hence the second run below.
    EXPECT_TRUE(s.dialog->DetailShown()) << "it slides down first";
    s.stage.Run(WorkShop::kSlideSeconds + 0.1);
    EXPECT_FALSE(s.dialog->DetailShown());
}

TEST(WorkShop, TheBoardsPageBetweenTheirEnds) {
    WorkshopStage s;
    EXPECT_FALSE(s.dialog->buttonBack->GetGameObject().ActiveSelf());
    s.dialog->Next();
    s.dialog->Next();
    EXPECT_EQ(s.dialog->BoardIndex(), 2);
    EXPECT_FALSE(s.dialog->buttonNext->GetGameObject().ActiveSelf());
    // Called past the last board, where the button is already hidden: the index must stay at 2 and
    // not run on to 3.
    s.dialog->Next();
    EXPECT_EQ(s.dialog->BoardIndex(), 2);
    s.dialog->Back();
    s.dialog->Back();
    EXPECT_EQ(s.dialog->BoardIndex(), 0);
    EXPECT_FALSE(s.dialog->buttonBack->GetGameObject().ActiveSelf());
    EXPECT_TRUE(s.dialog->buttonNext->GetGameObject().ActiveSelf());
}

TEST(WorkShop, TheUpgradeDialogShowsItsStationsActiveCardWhichOpensTheWorkshop) {
    WorkshopStage s;
    // Closed first, so that isShowing at the end of the test can only come from the tap on the
    // card.
    s.dialog->OnHide();
    auto* upgrade = s.stage.Game().DialogController->Get<DialogUpgrade>(DialogId::DialogUpgradeGround);
    ASSERT_NE(upgrade, nullptr);
    // With the workshop locked, the dialog must fall back to the plain worker icon.
    s.stage.Save().UnlockedWorkshop = false;
    upgrade->OnShow();
    EXPECT_TRUE(upgrade->WorkerIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(upgrade->WorkerCard->GetGameObject().ActiveSelf());

    s.stage.Save().UnlockedWorkshop = true;
    s.Own(17, 2);
    s.stage.Save().SetActiveWorkerCard(17, ManagerArea::Ground);
    // Shown again because the flag, the level and the active card were changed directly in the
    // save; the dialog has to pick them up on opening.
    upgrade->OnShow();
    EXPECT_FALSE(upgrade->WorkerIcon->GetGameObject().ActiveSelf());
    ASSERT_TRUE(upgrade->WorkerCard->GetGameObject().ActiveSelf());
    EXPECT_EQ(upgrade->WorkerCard->id, 17);
    upgrade->WorkerCard->button->Click();
    EXPECT_TRUE(s.dialog->isShowing());
}

TEST(WorkerCard, ShowsMaxAtTheLastLevelAndPartsTowardsTheNextOtherwise) {
    WorkshopStage s;
    WorkerCard* card = s.dialog->Card(14);
    // A reference to the live entry, so each change below needs only an UpdateData for the card to
    // show it.
    auto& saved = *s.stage.Save().CollectibleSavegames.Find(14);
    saved.Level = 2;
    saved.Parts = 3;
    // The parts needed to leave level 2 are stored in the row of level 3, the level being worked
    // towards.
    const int next = s.stage.Data().Tables().CollectibleLevelsDictionary.At(14).At(3)->PartsRequired;
    card->UpdateData();
    EXPECT_EQ(card->PartsText(), "3 / " + std::to_string(next));
    saved.Level = s.stage.Data().Tables().CollectiblesDictionary.At(14)->MaxLevel;
    // With no parts at all the bar must still be full at the last level, so the fill can't simply
    // come from the parts.
    saved.Parts = 0;
    card->UpdateData();
    EXPECT_EQ(card->PartsText(), "MAX");
    EXPECT_FLOAT_EQ(card->PartsFill(), 1.f);
}

// Rarity shows by shape as well as colour: every card of a rarity wears that
// rarity's mark and no other's, and the four rarities wear four marks.
TEST(WorkShop, EachCardWearsTheMarkOfItsRarity) {
    WorkshopStage s;
    std::map<int, std::set<std::string>> marksByRarity;
    for (const auto& [id, row] : s.stage.Data().Tables().CollectiblesDictionary) {
        WorkerCard* card = s.dialog->Card(id);
        // A table row without a card on the boards is passed over; the count of rarities at the
        // end keeps this from hiding too much.
        if (!card) continue;
        ASSERT_TRUE(card->rarityMark) << id;
        marksByRarity[row->RarityID].insert(card->rarityMark->Sprite());
    }
    std::set<std::string> all;
    for (const auto& [rarity, marks] : marksByRarity) {
        SCOPED_TRACE(rarity);
        // The set drops repeats, so a size of one means that all cards of this rarity wear the
        // same mark.
        ASSERT_EQ(marks.size(), 1u);
        // The rarity id is used directly as the index into the mark list, and at() throws if an id
        // lies outside it.
        EXPECT_EQ(*marks.begin(), DATA_RESOURCES::IMAGE::RARITY_MARK.at(static_cast<size_t>(rarity)));
        all.insert(*marks.begin());
    }
    // Two rarities sharing a mark would merge in the set and make it smaller than the map.
    EXPECT_EQ(all.size(), marksByRarity.size());
    // Needed beside the check above, which would also hold at 0 == 0 if no card had been found.
    EXPECT_EQ(marksByRarity.size(), 4u);
}

}  // namespace
}  // namespace dv::test
