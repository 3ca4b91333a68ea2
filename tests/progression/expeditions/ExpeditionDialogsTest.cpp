// The expedition dialogs driven by taps in a booted game: choosing and
// starting one from the offer, the daily refresh through the confirmation,
// the boost dialog's buttons giving way to the time left, and collecting.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "progression/expeditions/DialogExpeditionBoost.h"
#include "progression/expeditions/Expedition.h"
#include "progression/expeditions/ExpeditionComponent.h"
#include "progression/expeditions/ExpeditionController.h"
#include "progression/expeditions/ExpeditionDetail.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// Start times are held in ticks, so the half hour a boost takes off is compared as 30 * kMinute
// rather than as 1800 seconds.
constexpr Ticks kMinute = 60 * kTicksPerSecond;

// Asks for the state in the hierarchy, not the object's own flag, so an object whose parent is
// hidden counts as not shown even if it is active itself.
bool Shown(const GameObject& o) {
    return o.ActiveInHierarchy();
}

class ExpeditionDialogs : public testing::Test {
protected:
    // The save goes to the stage's constructor and the boot follows in the body, so the game
    // starts from a save with one mine and expeditions already unlocked.
    ExpeditionDialogs()
        : stage([](MemoryPreferenceStore& store) {
              SavegameData save;
              save.Mines.resize(1);
              save.UnlockedExpedition = true;
              store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
          }) {
        stage.BootIntoMine();
    }
    // The result is dereferenced unchecked, so T has to be the class registered under the id.
    template <class T>
    T& Dialog(DialogId id) {
        return *stage.Game().DialogController->Get<T>(id);
    }
    ExpeditionController& Controller() { return *stage.Game().ExpeditionController; }

    ShellStage stage;
};

TEST_F(ExpeditionDialogs, ChoosingStartsTheOfferedOneAndTheDialogFollowsIt) {
    Expedition* main = Expedition::Open();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(Shown(*main->SelectGroup));
    EXPECT_FALSE(Shown(main->Card()->GetGameObject()));
    main->ButtonSelect->Click();
    auto& offer = Dialog<ExpeditionDetail>(DialogId::ExpeditionDetail);
    ASSERT_TRUE(offer.isShowing());
    const auto cards = offer.Cards();
    ASSERT_EQ(cards.size(), stage.Save().ExpeditionChooseList->size());
    // Copied by value before the tap, so the comparisons below do not depend on what the start
    // does to the card. A StartTime of 0 marks an expedition that is offered but not started.
    const ExpeditionSavegame chosen = cards.at(1)->Data();
    EXPECT_EQ(chosen.StartTime, 0);
    // Taps the second card, so a handler that started the first one whatever was tapped would not
    // go unnoticed as long as their items differ.
    cards.at(1)->ButtonStart->Click();

    EXPECT_FALSE(offer.isShowing()) << "the offer closes on a start";
    ASSERT_TRUE(Controller().CurrentExpedition());
    EXPECT_EQ(Controller().CurrentExpedition()->ItemID, chosen.ItemID);
    // No frame is played between the tap and this check, so the start can be compared with the
    // clock exactly.
    EXPECT_EQ(Controller().CurrentExpedition()->StartTime, stage.clock.NowTicks());
    // The main dialog was opened before the start and is not shown again here, so it has to swap
    // the choice for the running card by itself.
    EXPECT_FALSE(Shown(*main->SelectGroup));
    ExpeditionComponent* card = main->Card();
    EXPECT_TRUE(Shown(card->GetGameObject()));
    EXPECT_TRUE(Shown(card->ButtonBoost->GetGameObject()));
    EXPECT_FALSE(Shown(card->ButtonStart->GetGameObject()));
    ASSERT_FALSE(card->Slots().empty());
    EXPECT_EQ(card->Slots().size(), chosen.ItemID.size());
}

TEST_F(ExpeditionDialogs, TheRefreshAsksFirstAndThenWaitsForTheNextDay) {
    auto& offer = Dialog<ExpeditionDetail>(DialogId::ExpeditionDetail);
    offer.OnShow();
    ASSERT_TRUE(Shown(offer.ButtonRefresh->GetGameObject()));
    // A copy of the list, not a reference into the save: the refresh replaces the saved offer, and
    // a reference would then compare the list with itself.
    const auto before = *stage.Save().ExpeditionChooseList;
    offer.ButtonRefresh->Click();
    auto& confirm = Dialog<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
    ASSERT_TRUE(confirm.isShowing());
    EXPECT_EQ(confirm.TitleText->Text(), "刷新远征");
    EXPECT_EQ(confirm.TextDescription->Text(), "为更好的探险寻找机会!");
    EXPECT_EQ(confirm.TextConfirm->Text(), "你每天只能更新一次.");
    EXPECT_EQ(*stage.Save().ExpeditionChooseList, before) << "nothing before the confirmation";
    confirm.ButtonConfirm->Click();
    EXPECT_NE(*stage.Save().ExpeditionChooseList, before);
    EXPECT_FALSE(Shown(offer.ButtonRefresh->GetGameObject()));
    // Reads the save back from the store, not the live one, so a refresh held only in memory fails
    // here.
    EXPECT_EQ(stage.StoredSave()->ExpeditionRefreshTime, stage.clock.NowTicks()) << "written at once";
}

TEST_F(ExpeditionDialogs, TheBoostButtonsGiveWayToTheTimeLeftUntilTheyMayBeUsed) {
    ASSERT_TRUE(Controller().StartExpedition(0));
    // Kept as a value because the boost rewrites StartTime in the running expedition.
    const Ticks start = Controller().CurrentExpedition()->StartTime;
    Expedition* main = Expedition::Open();
    main->Card()->ButtonBoost->Click();
    auto& boost = Dialog<DialogExpeditionBoost>(DialogId::DialogExpeditionBoost);
    ASSERT_TRUE(boost.isShowing());
    stage.Frame();
    EXPECT_FALSE(Shown(*boost.ButtonGroup));
    EXPECT_TRUE(Shown(boost.TextCooldown->GetGameObject()));
    // Half an hour from the start, less the frame just played, counted in whole seconds up.
    EXPECT_NE(boost.TextCooldown->Text().find(NumberFormatter::FormatTimeString(30 * 60, true)),
              std::string::npos)
        << boost.TextCooldown->Text();
    // 31 minutes more take the clock past the half-hour wait with a minute to spare.
    stage.Frame(SecondsFromTicks(31 * kMinute));
    EXPECT_TRUE(Shown(*boost.ButtonGroup));
    const std::string halfHour = "-" + NumberFormatter::FormatTimeString(1800, false);
    EXPECT_EQ(boost.ButtonBoostText->Text(), halfHour);
    boost.ButtonBoost->Click();
    EXPECT_FALSE(boost.isShowing());
    // The boost moves the start back instead of shortening the duration: 30 * 60 = 1800 seconds
    // earlier, which matches the "-" text on the button.
    EXPECT_EQ(Controller().CurrentExpedition()->StartTime, start - 30 * kMinute);
    ASSERT_TRUE(Shown(main->BoostText->GetGameObject())) << "the boost rises over the card";
    EXPECT_EQ(main->BoostText->Text(), halfHour);
}

TEST_F(ExpeditionDialogs, CollectingPaysAndLeavesTheChoiceForTheNextOne) {
    ASSERT_TRUE(Controller().StartExpedition(0));
    const Ticks due = ExpeditionController::DueTime(*Controller().CurrentExpedition());
    // The wait is worked out from the due time and the clock, and the extra second carries the
    // frame past the due time whatever the conversion to seconds rounds off.
    stage.Frame(SecondsFromTicks(due - stage.clock.NowTicks()) + 1);
    ASSERT_EQ(Controller().GetExpeditionState(), ExpeditionState::Completed);
    Expedition* main = Expedition::Open();
    ExpeditionComponent* card = main->Card();
    ASSERT_TRUE(Shown(card->ButtonComplete->GetGameObject()));
    EXPECT_FALSE(Shown(card->ButtonBoost->GetGameObject()));
    card->ButtonComplete->Click();
    EXPECT_EQ(Controller().GetExpeditionState(), ExpeditionState::Idle);
    EXPECT_FALSE(stage.Save().CurrentExpedition);
    // The main dialog is shown again before the check, so this covers what a fresh showing offers
    // once the state is Idle.
    main->OnShow();
    EXPECT_TRUE(Shown(*main->SelectGroup));
}

}  // namespace
}  // namespace dv::test
