// The expedition rules in a booted game over the shipped tables: the state
// worked out from saved stamps across restarts and clocks that moved, the
// boost cooldown, completion paying once, and saved values the tables do not
// know.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/ChestType.h"
#include "data/DataManager.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "progression/expeditions/ExpeditionController.h"
#include "progression/expeditions/ExpeditionRoll.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

constexpr Ticks kMinute = 60 * kTicksPerSecond;
constexpr Ticks kHour = 60 * kMinute;
// An item id in the inventory, not a length of time.
constexpr int kHourBoost = 10;

using Edit = std::function<void(SavegameData&)>;

// A game with one mine and expeditions unlocked; `edit` shapes the rest.
auto Saved(const Edit& edit = {}) {
    // Holds `edit` by value because the returned function runs later, when the stage fills its
    // store. The save goes in as JSON before the boot, so the game loads it as it would a player's
    // own.
    return [edit](MemoryPreferenceStore& store) {
        SavegameData save;
        save.Mines.resize(1);
        save.UnlockedExpedition = true;
        // Calling an empty std::function throws, and the default argument is one.
        if (edit) edit(save);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    };
}

// A running common expedition of two hours that started `ago` before the stage's clock.
ExpeditionSavegame Running(Ticks ago, std::vector<int> items = {kExpeditionSuperCashId, kHourBoost}) {
    // The start is fixed against kStageStart, not the running clock. A negative `ago` puts it in
    // the future, which stands for a clock that was set back. Duration is in seconds, while the
    // stamps are in ticks.
    ExpeditionSavegame e;
    e.Rarity = 0;
    e.ItemID = std::move(items);
    e.Duration = 7200;
    e.StartTime = kStageStart - ago;
    return e;
}

// A booted game over a prepared save. Restart builds a second, independent one from what the first
// has written, so a test can tell stored progress from progress held only in memory.
struct Game {
    explicit Game(const Edit& edit = {}) : stage(Saved(edit)) { stage.BootIntoMine(); }
    // A second start of the game on what this one has stored, `later` after it.
    std::unique_ptr<Game> Restart(Ticks later) {
        // Reads the stored save and not the live one, so a change that was never written is lost
        // here as in a real restart. There must be a stored save, as the result is dereferenced
        // unchecked.
        SavegameData stored = *stage.StoredSave();
        return std::make_unique<Game>([stored, later](SavegameData& save) {
            // Replaces the defaults set up by Saved, including its single mine, with everything
            // the first game stored.
            save = stored;
            // The new start's clock reads the stage's start: stamps move back instead.
            for (Ticks* stamp :
                 {&save.ExpeditionLastBoostTime, &save.ExpeditionLastTime, &save.ExpeditionRefreshTime})
                if (*stamp != 0) *stamp -= later;
            // With `later` at 30 minutes, a start at kStageStart becomes 30 minutes before the new
            // clock, just as if that time had passed. Stamps of 0 above are left alone, so an
            // unset one does not turn into a negative time.
            if (save.CurrentExpedition) save.CurrentExpedition->StartTime -= later;
        });
    }
    ExpeditionController& Controller() { return *stage.Game().ExpeditionController; }
    ExpeditionState State() { return Controller().GetExpeditionState(); }
    ShellStage stage;
};

TEST(ExpeditionController, AcrossRestartsTheStampsSayWhereItStands) {
    struct Case {
        const char* name;
        Ticks later;  // after the start; the expedition lasts two hours
        ExpeditionState state;
    };
    // The two middle cases sit close on either side of the two hours; the outer ones show that
    // nothing else depends on how long the game was away.
    const Case cases[] = {
        {"half an hour on", 30 * kMinute, ExpeditionState::InProgress},
        {"a minute before its end", 2 * kHour - kMinute, ExpeditionState::InProgress},
        {"a second past its end", 2 * kHour + kTicksPerSecond, ExpeditionState::Completed},
        {"a week later", 7 * 24 * kHour, ExpeditionState::Completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game first([](SavegameData& s) { s.CurrentExpedition = Running(0); });
        EXPECT_EQ(first.State(), ExpeditionState::InProgress);
        auto second = first.Restart(c.later);
        EXPECT_EQ(second->State(), c.state);
        // A finished expedition stays in the save until it is collected, even after a week.
        ASSERT_TRUE(second->Controller().CurrentExpedition());
    }
    // Due strictly after its end.
    const ExpeditionSavegame e = Running(0);
    // At the due tick itself it is still running; one tick later it is due.
    EXPECT_FALSE(ExpeditionController::IsDue(e, ExpeditionController::DueTime(e)));
    EXPECT_TRUE(ExpeditionController::IsDue(e, ExpeditionController::DueTime(e) + 1));
}

TEST(ExpeditionController, ARestartAfterCollectingPaysNothingAgain) {
    // Three hours into a two-hour expedition, so it is already complete when the game loads.
    Game first([](SavegameData& s) { s.CurrentExpedition = Running(3 * kHour); });
    ASSERT_EQ(first.State(), ExpeditionState::Completed);
    const double superCash = first.stage.Data().SuperCash();
    ASSERT_TRUE(first.Controller().CompleteExpedition());
    // The amount is measured rather than assumed, since only its range is known; the checks after
    // the restart use this same figure.
    const double paid = first.stage.Data().SuperCash() - superCash;
    EXPECT_GE(paid, 5);
    EXPECT_LE(paid, 15) << "a common expedition's range";
    EXPECT_EQ(
        first.stage.Save().Inventory.Find(kHourBoost) ? *first.stage.Save().Inventory.Find(kHourBoost) : 0,
        1);
    EXPECT_FALSE(first.Controller().CompleteExpedition()) << "once";

    // Credited and cleared in the same write.
    const std::optional<SavegameData> stored = first.stage.StoredSave();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->CurrentExpedition);
    EXPECT_DOUBLE_EQ(stored->SuperCash, superCash + paid);
    // An hour passes as well, so a leftover expedition in the stored save would show as Completed
    // here instead of Idle.
    auto second = first.Restart(kHour);
    EXPECT_EQ(second->State(), ExpeditionState::Idle);
    EXPECT_DOUBLE_EQ(second->stage.Data().SuperCash(), superCash + paid);
    EXPECT_FALSE(second->Controller().CompleteExpedition());
}

// Data/Item 51: three Normal chests, 53: an Epic one. They are chests once collected, written with
// the rest, and never an inventory entry the shop would use up for nothing.
TEST(ExpeditionController, ChestsWonGoToTheChests) {
    constexpr int kThreeNormal = 51, kOneEpic = 53;
    // Two chest items and one ordinary item together, so the test sees both destinations in a
    // single completion.
    Game game([](SavegameData& s) {
        s.CurrentExpedition = Running(3 * kHour, {kThreeNormal, kOneEpic, kHourBoost});
    });
    ASSERT_EQ(game.State(), ExpeditionState::Completed);
    ASSERT_TRUE(game.Controller().CompleteExpedition());
    // A type with no entry counts as zero chests.
    const auto chests = [](const SavegameData& save, ChestType type) {
        const int* n = save.ChestSavegames.Find(static_cast<int>(type));
        return n ? *n : 0;
    };
    EXPECT_EQ(chests(game.stage.Save(), ChestType::Normal), 3);
    EXPECT_EQ(chests(game.stage.Save(), ChestType::Epic), 1);
    EXPECT_FALSE(game.stage.Save().Inventory.Contains(kThreeNormal));
    EXPECT_FALSE(game.stage.Save().Inventory.Contains(kOneEpic));
    EXPECT_TRUE(game.stage.Save().Inventory.Contains(kHourBoost));
    const std::optional<SavegameData> stored = game.stage.StoredSave();
    ASSERT_TRUE(stored);
    EXPECT_EQ(chests(*stored, ChestType::Normal), 3) << "written in the same save";
    EXPECT_FALSE(stored->CurrentExpedition);
}

TEST(ExpeditionController, AClockMovedBackOrForwardNeverCompletesOneTwice) {
    // Set back a day after the start: the start lies in the future and counts from now.
    {
        SCOPED_TRACE("set back a day");
        // The saved start is kStageStart plus 24 hours. Left as it is, the expedition would need
        // 26 hours to finish instead of two.
        Game game([](SavegameData& s) { s.CurrentExpedition = Running(-24 * kHour); });
        EXPECT_EQ(game.State(), ExpeditionState::InProgress);
        EXPECT_EQ(ExpeditionController::DueTime(*game.Controller().CurrentExpedition()),
                  kStageStart + 2 * kHour)
            << "the whole duration to go from the start of the game";
    }
    // Set forward a day: it comes home early and is paid; the clock put right
    // again finds nothing to pay.
    SCOPED_TRACE("set forward a day, then right");
    // Stands for the clock running a day fast: the start looks 24 hours old, 22 hours past the
    // end.
    Game ahead([](SavegameData& s) { s.CurrentExpedition = Running(24 * kHour); });
    ASSERT_EQ(ahead.State(), ExpeditionState::Completed);
    ASSERT_TRUE(ahead.Controller().CompleteExpedition());
    const double superCash = ahead.stage.Data().SuperCash();
    // A negative `later` moves the stamps forward, so those written under the fast clock now lie
    // about a day ahead of the new one.
    auto right = ahead.Restart(-24 * kHour);
    EXPECT_EQ(right->State(), ExpeditionState::Idle);
    EXPECT_DOUBLE_EQ(right->stage.Data().SuperCash(), superCash);
    EXPECT_LE(right->stage.Save().ExpeditionLastTime, right->stage.clock.NowTicks())
        << "the completion stamp from the wrong clock counts from now";
    // The future stamps must not leave the player without expeditions to choose from.
    EXPECT_TRUE(right->stage.Save().ExpeditionChooseList &&
                !right->stage.Save().ExpeditionChooseList->empty());
}

TEST(ExpeditionController, ABoostWaitsMoreThanThirtyMinutesAfterTheStartOrTheLastBoost) {
    struct Case {
        Ticks wait;
        bool boosted;
    };
    // The wait must be longer than thirty minutes, so exactly 30 is still refused.
    const Case cases[] = {{29 * kMinute, false}, {30 * kMinute, false}, {31 * kMinute, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait / kMinute);
        Game game;
        ASSERT_TRUE(game.Controller().StartExpedition(0));
        // Kept as a value because a boost rewrites StartTime.
        const Ticks start = game.Controller().CurrentExpedition()->StartTime;
        EXPECT_FALSE(game.Controller().ExpeditionBoostAvailable()) << "a start counts as a boost";
        // The whole wait passes in a single frame.
        game.stage.Frame(SecondsFromTicks(c.wait));
        EXPECT_EQ(game.Controller().ExpeditionBoostAvailable(), c.boosted);
        EXPECT_EQ(game.Controller().BoostExpeditionTime(ExpeditionController::kBoostFree), c.boosted);
        // A boost shortens the expedition by moving its start back thirty minutes, which brings
        // the end forward by as much. A refused one leaves the start untouched.
        EXPECT_EQ(game.Controller().CurrentExpedition()->StartTime, c.boosted ? start - 30 * kMinute : start);
        if (!c.boosted) continue;
        EXPECT_EQ(game.stage.StoredSave()->CurrentExpedition->StartTime, start - 30 * kMinute)
            << "written at once";
        // This is 60 minutes after the real start (31 + 29) but only 29 after the boost, so the
        // refusal shows that the wait counts from the boost.
        game.stage.Frame(SecondsFromTicks(29 * kMinute));
        EXPECT_FALSE(game.Controller().BoostExpeditionTime(ExpeditionController::kBoostWithAd))
            << "the next waits for its own thirty minutes";
    }
}

TEST(ExpeditionController, ABoostPastTheEndCompletesItOnTheNextFrame) {
    // 100 of the 120 minutes have passed, so a boost of 30 puts the start 130 minutes back, beyond
    // the end. The last boost lies 40 minutes back, so the cooldown does not refuse this one.
    Game game([](SavegameData& s) {
        s.CurrentExpedition = Running(100 * kMinute);
        s.ExpeditionLastBoostTime = kStageStart - 40 * kMinute;
    });
    ASSERT_EQ(game.State(), ExpeditionState::InProgress);
    ASSERT_TRUE(game.Controller().BoostExpeditionTime(ExpeditionController::kBoostWithAd));
    // The boost only moves the start; the state changes when the next frame checks the due time.
    EXPECT_EQ(game.State(), ExpeditionState::InProgress);
    game.stage.Frame();
    EXPECT_EQ(game.State(), ExpeditionState::Completed);
}

TEST(ExpeditionController, CompletionRollsANewOfferAndUsesUpTheDaysRefresh) {
    Game game([](SavegameData& s) { s.CurrentExpedition = Running(3 * kHour); });
    EXPECT_TRUE(game.Controller().ExpeditionRefreshAvailable()) << "the first offer is not a refresh";
    // A copy, because completion replaces the saved list that `before` is compared with.
    const std::vector<ExpeditionSavegame> before = *game.stage.Save().ExpeditionChooseList;
    ASSERT_TRUE(game.Controller().CompleteExpedition());
    const auto& offer = *game.stage.Save().ExpeditionChooseList;
    EXPECT_GE(offer.size(), 3u);
    EXPECT_LE(offer.size(), 5u);
    EXPECT_NE(offer, before);
    EXPECT_FALSE(game.Controller().ExpeditionRefreshAvailable());
    // Carries the clock to the next local date, when a refresh is allowed again.
    game.stage.Frame(SecondsFromTicks(24 * kHour));
    EXPECT_TRUE(game.Controller().ExpeditionRefreshAvailable()) << "the next local day";
}

TEST(ExpeditionController, StartingIsRefusedWhileOneRunsOrForAnOfferThatIsNotThere) {
    Game game;
    const size_t offered = game.stage.Save().ExpeditionChooseList->size();
    // The count itself is one past the last index, the nearest value that must be refused.
    EXPECT_FALSE(game.Controller().StartExpedition(offered));
    ASSERT_TRUE(game.Controller().StartExpedition(0));
    EXPECT_FALSE(game.Controller().StartExpedition(1));
    // Starting an expedition does not take it out of the offer, and a refused start does not alter
    // the list either.
    EXPECT_EQ(game.stage.Save().ExpeditionChooseList->size(), offered) << "the offer stays as it was";
}

// A headless run that nobody watches jumps to the expedition's end, not past it.
TEST(ExpeditionController, TheUnwatchedStepperWakesForTheEnd) {
    Game game([](SavegameData& s) {
        s.CurrentExpedition = Running(0);
        // Shortened from two hours to ten minutes after Running has set its own duration.
        s.CurrentExpedition->Duration = 600;
    });
    // The boot took a little over a second of the ten minutes.
    game.stage.RunUnwatched(597);
    // The boot's second or so plus 597 makes about 598 of 600 seconds; the 3 that follow carry it
    // past the end.
    EXPECT_EQ(game.State(), ExpeditionState::InProgress);
    game.stage.RunUnwatched(3);
    EXPECT_EQ(game.State(), ExpeditionState::Completed);
}

TEST(ExpeditionController, SavedRaritiesAndItemsTheTablesDoNotKnowAreDropped) {
    Game game([](SavegameData& s) {
        s.CurrentExpedition = Running(3 * kHour);
        // An unknown rarity drops the whole running expedition. Its time is up, yet the game comes
        // up Idle with nothing to collect.
        s.CurrentExpedition->Rarity = 9;
        // An unknown item is dropped by itself: the offer stays, with only the hour boost left in
        // it.
        ExpeditionSavegame unknownItem = Running(0, {999, kHourBoost});
        unknownItem.StartTime = 0;
        ExpeditionSavegame unknownRarity = unknownItem;
        // This offer has the same items but an unknown rarity, so it goes entirely and one of the
        // two remains.
        unknownRarity.Rarity = -1;
        s.ExpeditionChooseList = std::vector{unknownItem, unknownRarity};
        s.Inventory.Set(999, 3);
    });
    EXPECT_EQ(game.State(), ExpeditionState::Idle);
    EXPECT_FALSE(game.Controller().CurrentExpedition());
    ASSERT_EQ(game.stage.Save().ExpeditionChooseList->size(), 1u);
    EXPECT_EQ(game.stage.Save().ExpeditionChooseList->at(0).ItemID, std::vector<int>{kHourBoost});
    EXPECT_FALSE(game.stage.Save().Inventory.Contains(999));
    // The offer that lost an item can still be started, at index 0 of the shortened list.
    EXPECT_TRUE(game.Controller().StartExpedition(0));
}

}  // namespace
}  // namespace dv::test
