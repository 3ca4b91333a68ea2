// When the game is written and which reminders it leaves behind.
#include <gtest/gtest.h>

#include "shell/BaseDialog.h"
#include "shell/DialogController.h"
#include "shell/DialogId.h"

#include "data/ItemDescription.h"
#include "data/names/DataText.h"
#include "shell/ShaftReminder.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// Checks when the save reaches the store and which reminders go out as the game pauses, resumes,
// changes mine or quits. The shaft delay is tried alone on plain numbers; the other tests boot a
// stage, alter the save in memory, send an event through the world or let time run, then read back
// the stored save and the recorded notifications. Much depends on the scene: Boot leaves the stage
// on Load, BootIntoMine brings it to Mine. Where a test needs a price or an idle offer, a fake
// mine controller supplies it.
const TextKey kDailyTitle = DATA_TEXT::NOTIFICATION_DAILY_TITLE;
const TextKey kShaftTitle = DATA_TEXT::NOTIFICATION_OPEN_NEW_SHAFT_TITLE;

// An empty seconds means no reminder is due. The rate is income per second, so the first case
// waits (1000 - 100) / 10 = 90 seconds.
struct DelayCase {
    const char* name;
    double cash, price, rate;
    std::optional<double> seconds;
};

class ShaftReminder : public testing::TestWithParam<DelayCase> {};

TEST_P(ShaftReminder, IsDueWhenTheIdleIncomePaysThePrice) {
    const DelayCase& c = GetParam();
    const std::optional<double> seconds = ShaftReminderDelay(c.cash, c.price, c.rate);
    // Stops here on a mismatch, so the dereference of c.seconds below is reached only when both
    // hold a value.
    ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
    if (seconds) {
        EXPECT_DOUBLE_EQ(*seconds, *c.seconds);
    }
}

// At rate 20 the wait is 45 seconds, too short to be worth a reminder. Thirty days are 2,592,000
// seconds: exactly that still counts, one second more does not. A zero or NaN rate yields no delay
// instead of an infinite or meaningless one.
INSTANTIATE_TEST_SUITE_P(Cases, ShaftReminder,
                         testing::Values(DelayCase{"NinetySeconds", 100, 1000, 10, 90.0},
                                         DelayCase{"UnderAMinute", 100, 1000, 20, std::nullopt},
                                         DelayCase{"AlreadyAffordable", 100, 50, 10, std::nullopt},
                                         DelayCase{"NoIdleIncome", 100, 1000, 0, std::nullopt},
                                         DelayCase{"ExactlyThirtyDays", 0, 2'592'000, 1, 2'592'000.0},
                                         DelayCase{"PastThirtyDays", 0, 2'592'001, 1, std::nullopt},
                                         DelayCase{"DamagedRate", 100, 1000, std::nan(""), std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PauseCase {
    const char* name;
    bool inMine;
};

class PauseIn : public testing::TestWithParam<PauseCase> {};

TEST_P(PauseIn, SavesAndRemindsOnlyInTheMine) {
    ShellStage stage;
    if (GetParam().inMine) {
        stage.BootIntoMine();
        ASSERT_EQ(stage.ActiveScene(), "Mine");
    } else {
        stage.Boot();
        stage.Run(0.5);
        ASSERT_EQ(stage.ActiveScene(), "Load");
    }
    // Taken before the change to SuperCash, so a save written on the loading screen would differ
    // from it.
    const std::string before = stage.store.GetString(PLAYER_PEF::SAVE_GAME_DATA);
    stage.Save().SuperCash = 4321;
    stage.Frame();

    stage.GetWorld().ApplicationPause(true);
    if (!GetParam().inMine) {
        EXPECT_EQ(stage.store.GetString(PLAYER_PEF::SAVE_GAME_DATA), before);
        EXPECT_TRUE(stage.notifications.sent.empty());
        return;
    }
    const auto stored = stage.StoredSave();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SuperCash, 4321);
    // The save keeps the tick count as a double, hence the cast.
    EXPECT_EQ(stored->LastLoginTime, static_cast<double>(stage.clock.NowTicks()));
    // With no idle income only the morning reminder goes out: tomorrow at 09:00 local time.
    ASSERT_EQ(stage.notifications.sent.size(), 1u);
    const auto& daily = stage.notifications.sent[0].request;
    EXPECT_EQ(daily.title, Text(kDailyTitle));
    const Ticks due = stage.clock.NowTicks() + TicksFromSeconds(daily.delaySeconds);
    const LocalDate today = LocalDateOf(stage.clock.NowTicks());
    EXPECT_GT(LocalDateOf(due), today);
    // Asked one second before the due time, the next 09:00 must be the due time itself. That pins
    // it to the hour whatever the stage's clock reads.
    EXPECT_EQ(NextLocalTime(due - kTicksPerSecond, 9), due);
    EXPECT_LE(daily.delaySeconds, 2 * 86400);
    // The message has to describe the reward at the player's current place in the daily cycle.
    const auto* reward = stage.Data().Tables().DailyRewardList.Find(stage.Save().DailyRewardCycleCount);
    ASSERT_NE(reward, nullptr);
    EXPECT_NE(daily.message.find(ItemDescription(**reward)), std::string::npos) << daily.message;
}

INSTANTIATE_TEST_SUITE_P(Scenes, PauseIn,
                         testing::Values(PauseCase{"LoadingScreen", false}, PauseCase{"Mine", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PauseInTheMine, RemindsOfTheNextShaftWhenTheIncomeGetsThereInTime) {
    ShellStage stage;
    stage.BootIntoMine();
    FakeMineController& mine = AddFakeMineController(stage);
    // With 100 in cash and 10 a second, a price of 1000 is reached after 90 seconds.
    mine.nextPrice = 1000;
    stage.Data().SetCash(100);
    stage.Data().SetIdleCash(10);

    stage.GetWorld().ApplicationPause(true);
    const auto shaft = stage.notifications.WithTitle(Text(kShaftTitle));
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_DOUBLE_EQ(shaft[0].request.delaySeconds, 90);
    // The shaft reminder's id is kept under key 0; the next pause needs it to cancel this one.
    EXPECT_EQ(*stage.Save().LocalNotificationDictionary.Find(0), shaft[0].id);

    // Back and away again: each kind is scheduled once, the earlier one cancelled by its id.
    stage.GetWorld().ApplicationPause(false);
    stage.Frame();
    stage.GetWorld().ApplicationPause(true);
    // The fake service keeps cancelled reminders in its sent list, so two pauses show two. That
    // the first was withdrawn is seen only from its id among the cancelled.
    EXPECT_EQ(stage.notifications.WithTitle(Text(kShaftTitle)).size(), 2u);
    EXPECT_NE(
        std::find(stage.notifications.cancelled.begin(), stage.notifications.cancelled.end(), shaft[0].id),
        stage.notifications.cancelled.end());
    // WithTitle keeps sending order, so the first entry is the one from the earlier pause.
    const auto daily = stage.notifications.WithTitle(Text(kDailyTitle));
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_NE(
        std::find(stage.notifications.cancelled.begin(), stage.notifications.cancelled.end(), daily[0].id),
        stage.notifications.cancelled.end());
}

TEST(PauseInTheMine, SchedulesNothingWithNotificationsOff) {
    ShellStage stage;
    stage.BootIntoMine();
    stage.Data().SettingData().SetNotification(false);
    stage.GetWorld().ApplicationPause(true);
    EXPECT_TRUE(stage.notifications.sent.empty());
    // No id may be remembered either, since nothing was scheduled that could be cancelled later.
    EXPECT_TRUE(stage.Save().LocalNotificationDictionary.empty());
}

TEST(ResumeInTheMine, OffersIdleCashWhenTheMineSaysSo) {
    ShellStage stage;
    stage.BootIntoMine();
    FakeMineController& mine = AddFakeMineController(stage);
    stage.GetWorld().ApplicationPause(true);
    stage.GetWorld().ApplicationPause(false);
    // Resuming alone is not enough: the mine has not yet said the absence was long enough.
    EXPECT_EQ(mine.idleCashShown, 0);
    mine.awayLongEnough = true;
    stage.GetWorld().ApplicationPause(true);
    stage.GetWorld().ApplicationPause(false);
    EXPECT_EQ(mine.idleCashShown, 1);
}

TEST(ResumeInTheMine, ClosesOpenDialogsOnlyWhenTheIdleOfferComesUp) {
    ShellStage stage;
    stage.BootIntoMine();
    FakeMineController& mine = AddFakeMineController(stage);
    BaseDialog* dialog = stage.Game().DialogController->Get(DialogId::DialogNotEnoughSuperCash);
    ASSERT_NE(dialog, nullptr);
    dialog->OnShow();
    ASSERT_TRUE(dialog->isShowing());

    stage.GetWorld().ApplicationPause(true);
    stage.GetWorld().ApplicationPause(false);
    EXPECT_TRUE(dialog->isShowing()) << "nothing to offer: the dialog stays";

    // The pause and resume are the same as before; only the mine's answer changes, which ties the
    // closing to the offer.
    mine.awayLongEnough = true;
    stage.GetWorld().ApplicationPause(true);
    stage.GetWorld().ApplicationPause(false);
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(mine.idleCashShown, 1);
}

TEST(Autosave, WritesTheGameEveryMinuteInTheMineOnly) {
    ShellStage stage;
    stage.Boot();
    stage.Run(0.5);
    ASSERT_EQ(stage.ActiveScene(), "Load");  // no consent yet: the panel stays
    stage.Save().SuperCash = 11;
    // One second past the interval, so an autosave on this screen would have had its turn.
    stage.Run(GameController::kAutosaveSeconds + 1);
    EXPECT_NE(stage.StoredSave()->SuperCash, 11);

    stage.store.SetInt(PLAYER_PEF::DISPLAY, 1);
    stage.Game().GoToMine(0);
    stage.Run(1.2);
    ASSERT_EQ(stage.ActiveScene(), "Mine");
    // Set only once the mine is open, so a save made on the way in cannot account for the stored
    // 22.
    stage.Save().SuperCash = 22;
    stage.Run(GameController::kAutosaveSeconds + 1);
    EXPECT_EQ(stage.StoredSave()->SuperCash, 22);
}

TEST(GoToMine, WritesTheGameBeforeLeavingTheMine) {
    ShellStage stage;
    stage.BootIntoMine();
    // Gives the save a mine at index 1 for GoToMine to enter.
    stage.Game().CreateNewMine();
    stage.Save().SuperCash = 33;
    stage.Game().GoToMine(1);
    // Read before the stage runs another frame, so the write has to happen inside GoToMine itself
    // and cannot come from an autosave.
    const auto stored = stage.StoredSave();
    EXPECT_EQ(stored->SuperCash, 33);
    EXPECT_EQ(stage.Save().CurrentMine, 1);
    stage.Run(1.2);
    EXPECT_EQ(stage.ActiveScene(), "Mine");
}

TEST(Quit, SavesOnAnyScreen) {
    ShellStage stage;
    stage.Boot();
    stage.Run(0.5);
    stage.Save().SuperCash = 44;
    // The stage is still outside the mine, where a pause writes nothing; quitting must write all
    // the same.
    stage.GetWorld().ApplicationQuit();
    EXPECT_EQ(stage.StoredSave()->SuperCash, 44);
}

}  // namespace
}  // namespace dv::test
