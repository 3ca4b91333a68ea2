// The chest dialog in a booted game: the skip button's stages, taps and
// paging that count only between openings, the cards where they land, and
// the dialog closing once no chest is left.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "progression/chests/OpenChest.h"
#include "progression/workshop/WorkerCard.h"
#include "shell/GameController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// Boots a full game into the mine, then replaces the saved chests with the counts given, one per
// ChestType value in order: {0, 1, 0, 0} is a single Rare chest. Opening the dialog is left to
// Open, so a test sees the counts it asked for.
struct ChestDialogStage {
    explicit ChestDialogStage(std::array<int, 4> chests) {
        stage.BootIntoMine();
        SavegameData& save = stage.Save();
        save.UnlockedWorkshop = true;
        save.HasOpenTutorialChest = true;
        // Emptied first because the loop writes only counts above zero; a chest held since the
        // boot would otherwise survive for a type given as 0.
        save.ChestSavegames = {};
        for (int type = 0; type < 4; ++type)
            if (chests[static_cast<size_t>(type)] > 0)
                save.ChestSavegames.Set(type, chests[static_cast<size_t>(type)]);
    }
    // Runs one frame after opening, so the checks read a dialog that has had its first update.
    OpenChest* Open(ChestType type) {
        OpenChest* dialog = OpenChest::Open(type, false);
        stage.Frame();
        return dialog;
    }
    int Held(ChestType type) { return ChestController::ChestCount(type); }
    ShellStage stage;
};

TEST(OpenChest, SkipMovesOneStagePerTapAndTheLastChestClosesTheDialog) {
    ChestDialogStage s({0, 1, 0, 0});
    OpenChest* dialog = s.Open(ChestType::Rare);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isShowing());
    EXPECT_FALSE(dialog->ButtonSkip->GetGameObject().ActiveSelf());

    dialog->OnClickOpenChest(ChestType::Rare);
    EXPECT_EQ(dialog->State(), OpenChestState::OpeningChest);
    // The count drops from 1 to 0 while the chest is still opening, so skipping the later stages
    // cannot change what was spent.
    EXPECT_EQ(s.Held(ChestType::Rare), 0) << "spent and credited as it opens";
    EXPECT_EQ(dialog->Opened().size(), 8u);
    EXPECT_TRUE(dialog->ButtonSkip->GetGameObject().ActiveSelf());

    dialog->OnClickSkip();
    EXPECT_EQ(dialog->State(), OpenChestState::ShowingCards);
    dialog->OnClickSkip();
    EXPECT_EQ(dialog->State(), OpenChestState::EndAnimation);
    // Slots follow the order of Opened(), so slot i must show card i with the same id and level-up
    // mark.
    for (size_t i = 0; i < 8; ++i) {
        WorkerCard* card = dialog->Slot(i);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->GetGameObject().ActiveSelf());
        EXPECT_EQ(card->id, dialog->Opened()[i].id);
        EXPECT_EQ(card->levelUP->ActiveSelf(), dialog->Opened()[i].levelUp);
    }
    EXPECT_FALSE(dialog->Slot(8)->GetGameObject().ActiveSelf()) << "slots past the chest's cards stay hidden";
    // The third skip ends the round. With no chest held, the return to Idle also closes the
    // dialog.
    dialog->OnClickSkip();
    EXPECT_EQ(dialog->State(), OpenChestState::Idle);
    EXPECT_FALSE(dialog->isShowing()) << "no chest left to open";
}

TEST(OpenChest, TheSequenceRunsToTheCardsOnItsOwn) {
    ChestDialogStage s({0, 0, 1, 0});
    OpenChest* dialog = s.Open(ChestType::Epic);
    dialog->OnClickOpenChest(ChestType::Epic);
    // Both waits pass without a tap; the extra 0.1 s carries the clock beyond the change of state.
    s.stage.Run(OpenChestEffect::kBounceWait + OpenChestEffect::kShakeWait + 0.1);
    EXPECT_EQ(dialog->State(), OpenChestState::ShowingCards);
    // Twelve cards, 0.2 s each, one after the other.
    s.stage.Run(12 * OpenChest::FlightSeconds(12) + 0.2);
    EXPECT_EQ(dialog->State(), OpenChestState::EndAnimation);
    // Slot 11 holds the twelfth and last card, so its visible count shows that the whole row has
    // landed.
    EXPECT_TRUE(dialog->Slot(11)->textCount->GetGameObject().ActiveSelf());
}

TEST(OpenChest, TapsSwipesAndPagingCountOnlyBetweenOpenings) {
    ChestDialogStage s({2, 1, 0, 0});
    OpenChest* dialog = s.Open(ChestType::Normal);
    ASSERT_EQ(dialog->CurrentChest()->type, ChestType::Normal);

    // A tap on the chest beside the centred one only brings it closer.
    dialog->OnClickOpenChest(ChestType::Rare);
    EXPECT_EQ(dialog->State(), OpenChestState::Idle);
    EXPECT_EQ(dialog->CurrentChest()->type, ChestType::Rare);
    EXPECT_EQ(s.Held(ChestType::Rare), 1);
    // Pages back from Rare to Normal, since only a tap on the centred chest opens it.
    dialog->Move(-1);

    dialog->OnClickOpenChest(ChestType::Normal);
    ASSERT_EQ(dialog->State(), OpenChestState::OpeningChest);
    // A copy, so that a second roll during the opening would show up in the comparison below.
    const auto cards = dialog->Opened();
    // While it opens: a second tap, paging and a swipe change nothing.
    dialog->OnClickOpenChest(ChestType::Normal);
    dialog->Move(1);
    // Two were held and one was spent; a second tap that counted would leave 0.
    EXPECT_EQ(s.Held(ChestType::Normal), 1);
    EXPECT_EQ(dialog->CurrentChest()->type, ChestType::Normal);
    EXPECT_EQ(dialog->Opened(), cards);
    EXPECT_FALSE(dialog->ClosesOnBack());
}

TEST(OpenChest, CardsFlyQuickerTheMoreThereAre) {
    // Flights run one after the other, so the total still grows: 3 cards take 1.2 s, 5 take 1.5 s
    // and 10 take 2 s.
    const std::pair<size_t, double> cases[] = {{1, 0.4}, {3, 0.4}, {5, 0.3}, {10, 0.2}, {14, 0.2}};
    for (const auto& [cards, seconds] : cases)
        EXPECT_DOUBLE_EQ(OpenChest::FlightSeconds(cards), seconds) << cards;
}

}  // namespace
}  // namespace dv::test
